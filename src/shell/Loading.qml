import QtQuick
import QtQuick.Layouts
import Sondara

Item {
    anchors.fill: parent

    // All that shows while the start-up runs and waits for its probe: the language is not known yet.
    LogoKelvaro { id: intro; objectName: "KelvaroIntro" }
    ColumnLayout {
        visible: !intro.visible && !terminos.visible
        anchors.centerIn: parent
        width: Theme.landscape ? 640 : 500
        spacing: Theme.gap

        Picture { source: "graphics/ui/logo_sondara"; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 48 }
        Bar { objectName: "bar"; implicitHeight: 28; Layout.fillWidth: true }
        Label { objectName: "txt_loading"; bold: true; color: Theme.white; Layout.bottomMargin: 48 }
        Label { objectName: "txt_share"; color: Theme.lilac }
    }
    GridLayout {
        id: terminos
        objectName: "PrivacyContainer"
        visible: false
        anchors { fill: parent; margins: Theme.margin }
        columns: Theme.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.margin

        Picture {
            source: "graphics/ui/logo_sondara"
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: 340
            Layout.preferredHeight: 120
            Layout.fillHeight: Theme.landscape
        }
        Card {
            Layout.rowSpan: Theme.landscape ? 3 : 1
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollLabel {
                objectName: "txt_agreement"
                anchors { fill: parent; margins: Theme.margin; rightMargin: 12 }
                align: Text.AlignLeft
                verticalAlign: Text.AlignTop
            }
        }
        Tappable {
            objectName: "bt_privacy_url"
            implicitWidth: 372
            implicitHeight: Math.max(Theme.touch, acuerdo.implicitHeight + Theme.gap)
            opacity: down ? 0.6 : 1
            Layout.fillWidth: !Theme.landscape

            Label { id: acuerdo; objectName: "txt_title_agreement"; anchors.fill: parent; size: Theme.textSmall; color: Theme.white }
        }
        Button { objectName: "bt_ok"; labelName: "txt_ok"; color: Theme.yellow; implicitWidth: 372; implicitHeight: 96; Layout.fillWidth: !Theme.landscape }
    }
}
