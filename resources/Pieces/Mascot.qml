import QtQuick
import Tarvelo

// The otter: drawings on named bones, in a square of 300. To code a `Child<Mascot>`, which plays its clips.
Item {
    // It turns and stretches about its joint, and carries what is inside it.
    component Bone: Item {
        id: bone

        property point joint
        property real angle: 0
        property real stretch: 1
        property real lift: 0

        y: -lift
        transform: [
            Scale { origin.x: bone.joint.x; origin.y: bone.joint.y; yScale: bone.stretch },
            Rotation { origin.x: bone.joint.x; origin.y: bone.joint.y; angle: bone.angle }
        ]
    }

    // Whether it smiles by itself each time it is shown.
    property bool greets: true

    Script.name: "Mascot"
    width: 240
    height: width

    Item {
        scale: parent.width / 300

        Bone {
            objectName: "body"
            joint: "150,296"

            Bone { objectName: "tail"; joint: "192,252"; Sprite { name: "otter_tail"; x: 180; y: 190 } }
            Bone { objectName: "arm"; joint: "196,191"; Sprite { name: "otter_arm"; x: 180; y: 134 } }
            Sprite { name: "otter_body"; x: 78; y: 140 }
            Sprite { name: "otter_book"; x: 82; y: 170 }
            Sprite { name: "otter_scarf"; x: 94; y: 140 }
            Bone {
                objectName: "head"
                joint: "150,156"

                Sprite { name: "otter_head"; x: 34; y: 14 }
                Bone { objectName: "brows"; joint: "150,57"; Sprite { name: "otter_brows"; x: 96; y: 48 } }
                Bone { objectName: "eyes"; joint: "150,83"; Sprite { name: "otter_eyes"; x: 98; y: 66 } }
                Bone { objectName: "happyEyes"; joint: "150,83"; opacity: 0; Sprite { name: "otter_happy_eyes"; x: 96; y: 68 } }
                Bone { objectName: "mouth"; joint: "150,116"; stretch: 0.7; Sprite { name: "otter_mouth"; x: 128; y: 114 } }
                Sprite { name: "otter_muzzle"; x: 112; y: 88 }
            }
        }
    }
}
