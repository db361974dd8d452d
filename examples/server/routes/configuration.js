import { json } from '../replies.js';

const forEachPlatform = (section) => ({ android: section('android'), ios: section('ios') });

const configuration = ({ parts: [edition] }, { settings }) => json({
  feature_flags: { reporting: true },
  adConfiguration: forEachPlatform((platform) => ({
    prodNetworkCode: 7103,
    adUnitPrefix: `${edition}-${platform}-phone`,
    adUnitPrefixTablet: `${edition}-${platform}-tablet`,
    deviceBuckets: [
      { bucket: 'normal', adUnitProduct: 'banner/games' },
      { bucket: 'large', adUnitProduct: 'leaderboard/games' },
    ],
  })),
  adjust: forEachPlatform((platform) => ({ app_token: `example-${platform}` })),
  onboarding_required_version: '2.0.0',
  onetrust: forEachPlatform((platform) => ({
    js_url: settings.consentScript,
    app_id: `example-${platform}`,
    language: 'en',
  })),
  feedback_url: settings.feedbackForm,
});

export default [
  ['GET', /^\/mobile\/crosswords\/app_configuration\/(embedded|standalone)\/[^/]+\.json$/, configuration],
];
