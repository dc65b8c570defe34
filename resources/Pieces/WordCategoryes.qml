import QtQuick
import Tarvelo

// The home screen's way into the categories.
Item {
    Script.name: "WordCategoryes"
    width: parent.width
    height: 150

    CategoryButton { objectName: "currentCategory"; Script.name: "CurrentCategoryBtn" }
    CategoryButton { objectName: "allCategoryes"; Script.name: "AllCategoryesBtn"; anchors.right: parent.right }
}
