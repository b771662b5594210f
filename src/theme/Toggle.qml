import QtQuick
import Sondara

// A button that stays on or off. Its label is content that the layout puts on it.
Button {
    id: toggle

    property bool checked: false
    // Switching it on switches its siblings off, and a tap never switches it off.
    property bool exclusive: false

    kind: "toggle"
    color: checked ? Theme.aqua : Theme.lilac
    onClicked: {
        if (exclusive && checked)
            return
        if (exclusive) {
            for (const sibling of Array.from(parent.children))
                if (sibling.exclusive === true)
                    sibling.checked = false
        }
        checked = !checked
        notify("change")
    }
}
