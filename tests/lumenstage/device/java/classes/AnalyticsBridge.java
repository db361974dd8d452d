package com.brenlow.plrgscenicframework;

import journal.Journal;

public class AnalyticsBridge {
    public void logTrackState(String json) {
        Journal.add("logTrackState " + json);
    }

    public void logTrackLocation(String json) {
        throw new IllegalStateException("Locations are switched off");
    }
}
