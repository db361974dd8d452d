/*
 * Drives the QML controls with real mouse and key events and checks what they report. Each test
 * gives show() a QML snippet, whose handlers push to the window's `log`. It then acts through
 * tap(), which finds its target by accessible name, or press(), which goes to whatever has the
 * focus, and compares the joined log. The platform must be started before the first show(), which
 * the fixture's constructor sees to.
 */
#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {
namespace {

// Searches depth first, the item itself before its children, so with two items of the same name
// the outer or earlier one is found. Null when nothing below `item` has the name.
QQuickItem* findByAccessibleName(QQuickItem* item, const QString& name) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    if (accessible != nullptr && accessible->text(QAccessible::Name) == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findByAccessibleName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// Shows controls in a real window. They report by pushing to `log`. A QML warning fails the test.
class ControlsTest : public ModuleTest {
protected:
    ControlsTest() {
        startPlatform();
        engine.addImportPath(":/qt/qml");
        // Without this, a broken binding would only print a warning and the test could still pass.
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            ADD_FAILURE() << warnings.first().toString().toStdString();
        });
    }

    // The snippet is spliced into the body of the Window. Its handlers can therefore use `log`
    // unqualified, and properties it declares at the top level become properties of `window`,
    // readable from C++. Call it within ASSERT_NO_FATAL_FAILURE, because a failed ASSERT here ends
    // only this method.
    void show(const QByteArray& controls) {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick; import PuzzleHall.Ui;"
            "Window { width: 400; height: 400; visible: true; property var log: [];" +
                controls + "}",
            QUrl("qrc:/controls.qml"));
        // The caller owns what create() returns. The pointer is null when the QML does not compile
        // or its root is no window.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->requestActivate();
        // Key events reach a focused item only in an active window, so the tests must not start
        // typing before this holds.
        ASSERT_TRUE(eventually([&] { return window->isActive() && window->isExposed(); }));
        window->grabWindow();  // Lays everything out.
    }

    void tap(const QString& name) {
        const QQuickItem* item = findByAccessibleName(window->contentItem(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The click goes to the window at the item's centre in scene coordinates, so an item that
        // covers the target would receive it instead.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    void press(std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) {
            QTest::keyClick(window.get(), key);
        }
    }

    // Pushed numbers and booleans come out as text: pushing 0 and then 1 gives "0 1".
    QString log() const { return window->property("log").toStringList().join(' '); }

    // Declared before the window so that it is destroyed after it, as QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// The model keeps the entries of SvgConstants that have a path, and the Repeater's count is
// logged. Adding or removing a picture therefore means changing the number below. A picture that
// cannot be loaded shows up as a QML warning.
TEST_F(ControlsTest, EveryPictureIsPackagedAndCanBeDrawn) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
        Repeater {
            readonly property QtObject table: SvgConstants
            model: Object.keys(table).filter(name => table[name].path)
            Illustration { required property string modelData; picture: SvgConstants[modelData] }
            Component.onCompleted: log.push(count)
        })"));
    EXPECT_EQ(log(), "27");
}

TEST_F(ControlsTest, ButtonsSwitchesAndLinksWorkFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
        Column {
            FilledButton { text: "Play"; onClicked: log.push("play") }
            SwitchRow { text: "Timer"; onChangeRequested: value => log.push(value) }
            SpeechBubble {
                width: 300; markup: "See %1"; linkText: "it"; onLinkClicked: log.push("link")
            }
        })"));
    // Tab moves to the button, the switch and the link in turn. Return works the button and the
    // link, and Space the switch.
    press({Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space, Qt::Key_Tab,
           Qt::Key_Return});
    // The switch asks for the same change twice, because nobody granted the first.
    EXPECT_EQ(log(), "play true true link");
}

// Pressing the half that is already selected still reports its index, here 0 for "Casual".
TEST_F(ControlsTest, ToggleReportsTheSelectedHalfToo) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
        HorizontalToggleButton {
            firstLabel: "Casual"; secondLabel: "Expert"; buttonWidth: 100; firstSelected: true
            onPressed: index => log.push(index)
        })"));
    tap("Casual");
    tap("Expert");
    EXPECT_EQ(log(), "0 1");
}

// Only OK reports a value, so four taps on it give four entries: 11 untouched, 12 after tapping
// it, 12 again because Right at the maximum does not go round to 1, and 10 after two steps left.
TEST_F(ControlsTest, PickerStartsAtItsInitialValueAndDoesNotWrap) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
        IntegerPickerWidget {
            minimum: 1; maximum: 12; initialValue: 11
            onSelected: value => log.push(value)
        })"));
    tap("OK");
    tap("12");
    tap("OK");
    press({Qt::Key_Tab, Qt::Key_Right});
    tap("OK");
    press({Qt::Key_Left, Qt::Key_Left});
    tap("OK");
    EXPECT_EQ(log(), "11 12 12 10");
}

TEST_F(ControlsTest, LoadingIndicatorChangesItsLineOnlyWhileShown) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
        property alias line: indicator.text
        property alias busy: indicator.visible
        RandomVerboseProgressIndicator { id: indicator })"));
    // The aliases in the snippet make the indicator's text and visibility reachable as properties
    // of the window.
    const QString first = window->property("line").toString();
    EXPECT_TRUE(first.endsWith("..."));
    clock->advance(std::chrono::seconds(3));
    EXPECT_NE(window->property("line").toString(), first);

    window->setProperty("busy", false);
    // A hidden indicator must leave no timer running, or it would keep waking the app for a line
    // that nobody sees.
    EXPECT_EQ(clock->activeTimers(), 0);
}

}  // namespace
}  // namespace puzzlehall
