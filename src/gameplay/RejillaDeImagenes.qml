import QtQuick
import Sondara

// Centred rows of equal cells, scaled to the room there is, in as many columns as make them largest.
Item {
    property int cantidad: 1
    property bool conRotulos: false
    property size sizeButtons: Qt.size(150, 150)
    // Enlarges the cells on a turned screen.
    property real multiplicadorBotones: 1

    readonly property real hueco: 12
    readonly property real altoRotulo: conRotulos ? 56 : 0
    // What a cell has under its picture: the caption and the button's lip.
    readonly property real pie: Math.max(0, altoRotulo - 8) + 6
    // Two captioned pictures fill a phone best as wide cards, one over the other, with the caption at the side.
    readonly property bool apaisadas: cantidad === 2 && conRotulos && !Theme.landscape && width < 640 && height < 760
    readonly property real escalaMaxima: 2 * (Theme.landscape ? multiplicadorBotones : 1)
    readonly property int columnas: {
        // Near a tie the wider arrangement stays: neighbours are easier to compare side by side.
        let mejor = cantidad
        for (let n = cantidad - 1; n >= 1; --n)
            if (escalaCon(n) > escalaCon(mejor) * 1.1) mejor = n
        // Rows as even as they can be: five and four rather than six and three.
        return Math.ceil(cantidad / Math.ceil(cantidad / mejor))
    }
    readonly property real escala: Math.max(0.01, escalaCon(columnas))

    function escalaCon(columnas) {
        const filas = Math.ceil(cantidad / columnas)
        return Math.min(escalaMaxima, ((width + hueco) / columnas - hueco) / sizeButtons.width,
                        ((height + hueco) / filas - hueco - pie) / sizeButtons.height)
    }

    function lugarDe(celda) {
        const i = Array.prototype.indexOf.call(children, celda)
        if (apaisadas)
            return Qt.rect(0, i * (height + hueco) / 2, width, (height - hueco) / 2)
        const fila = Math.floor(i / columnas)
        const enLaFila = Math.min(columnas, cantidad - fila * columnas)
        const pasoX = Math.floor(sizeButtons.width * escala) + hueco
        const pasoY = Math.floor(sizeButtons.height * escala) + pie + hueco
        return Qt.rect((width + hueco - enLaFila * pasoX) / 2 + i % columnas * pasoX,
                       (height + hueco - Math.ceil(cantidad / columnas) * pasoY) / 2 + fila * pasoY,
                       pasoX - hueco, pasoY - hueco)
    }
}
