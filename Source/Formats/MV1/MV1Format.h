#pragma once
// Layout constants of the model file: magic, header fields, record sizes and
// flag bits. Shared by the reader and by the writer of the fixture tools.
#include <cstdint>

namespace mv1::fmt {

constexpr uint8_t kMagic[4] = {'M', 'V', '1', '1'};

// Header: byte positions counted from the magic.
enum Header : uint32_t {
    kHeaderKept8 = 8,
    kDrawFillSize = 16,
    kMatrixFillSize = 20,
    kDrawFill = 24,
    kMatrixFill = 28,
    kFrameCount = 32,
    kFirstFrame = 36,
    kTopFrameCount = 40,
    kFirstTopFrame = 44,
    kLastTopFrame = 48,
    kSkinRefCount = 52,
    kSkinRefTable = 56,
    kMaterialCount = 60,
    kFirstMaterial = 64,
    kTextureCount = 68,
    kFirstTexture = 72,
    kMeshCount = 76,
    kFirstMesh = 80,
    kLightCount = 84,
    kFirstLight = 88,
    kSkinBoneCount = 92,
    kFirstSkinBone = 96,
    kUseFrameCount = 100,
    kUseFrameTable = 104,
    kTriListCount = 108,
    kFirstTriList = 112,
    kTotalType0Vertices = 124,
    kTotalType1Vertices = 128,
    kTotalType2Vertices = 132,
    kTotalType3Bytes = 136,
    kTotalPositionBytes = 140,
    kTotalNormals = 144,
    kTotalComputed148 = 148,
    kTotalFaces = 152,
    kTotalListVertexIndices = 156,
    kTotalPolygonIndices = 160,
    kHeaderKept164 = 164,
    kHeaderKept168 = 168,
    kStringTableSize = 172,
    kStringTable = 176,
    kKeyDataSize = 180,
    kKeySetCount = 192,
    kKeySetStride = 196,
    kFirstKeySet = 200,
    kAnimCount = 204,
    kAnimStride = 208,
    kFirstAnim = 212,
    kAnimSetCount = 216,
    kFirstAnimSet = 220,
    kShapeBlock = 240,
    kPhysicsBlock = 244,
    kMaterialOrder = 248,
    kUtf8Flag = 249,
    kHeaderSize = 256,
};

// Record sizes: the bytes each record kind occupies in the file.
constexpr uint32_t kFrameSize = 244;
constexpr uint32_t kMeshSize = 76;
constexpr uint32_t kTriListSize = 28;
constexpr uint32_t kMaterialSize = 716;
constexpr uint32_t kToonSize = 48;
constexpr uint32_t kTextureSize = 64;
constexpr uint32_t kLightSize = 100;
constexpr uint32_t kSkinBoneSize = 84;  // also the distance between skin-bone records
constexpr uint32_t kShapeBlockSize = 64;
constexpr uint32_t kShapeSize = 28;
constexpr uint32_t kShapeMeshSize = 28;
constexpr uint32_t kShapeVertexSize = 28;
constexpr uint32_t kPhysicsBlockSize = 20;
constexpr uint32_t kRigidBodySize = 96;
constexpr uint32_t kJointSize = 120;
constexpr uint32_t kAnimSetSize = 48;
constexpr uint32_t kAnimSize = 28;
constexpr uint32_t kKeySetSize = 20;  // also the key-set stride
constexpr uint32_t kUseFrameEntrySize = 8;
constexpr int kLayerCount = 8;
constexpr int kLayerSize = 24;
constexpr int kLightValueBytes = 88;   // +12 .. +99
constexpr int kRigidBodyValues = 19;   // +20 .. +95
constexpr int kJointValues = 24;       // +24 .. +119

// Frame vertex flags (frame +176).
constexpr uint16_t kNormalFormatMask = 0x03;  // 0 none, 1 s8, 2 s16, 3 f32
constexpr uint16_t kPositionsQuantised = 0x04;
constexpr uint16_t kNoWeights = 0x08;
constexpr uint16_t kBoneIndexU16 = 0x10;
constexpr uint16_t kWeightU16 = 0x20;
constexpr uint16_t kTangentsStored = 0x40;

// Frame flags (frame +132) and the in-memory bit.
constexpr uint32_t kFrameDrawCopy = 0x01;
constexpr uint32_t kFrameIgnoreParent = 0x02;
constexpr uint32_t kFramePreRotate = 0x04;
constexpr uint32_t kFramePostRotate = 0x08;
constexpr uint32_t kFrameTangentsValid = 0x10;

// Mesh vertex flags (mesh +60).
constexpr uint32_t kMeshPosIndexMask = 0x03;  // 0 none, 1 u8, 2 u16, 3 u32
constexpr uint32_t kMeshNormIndexShift = 2;
constexpr uint32_t kMeshUvU16 = 0x10;
constexpr uint32_t kMeshSharedColour = 0x20;
constexpr uint32_t kMeshToonBits = 0x40;

// Triangle-list vertex types.
constexpr int kListRigid = 0;
constexpr int kList4Bones = 1;
constexpr int kList8Bones = 2;
constexpr int kListFreeBones = 3;

// Texture flags (texture +52).
constexpr uint32_t kTexReverse = 0x01;
constexpr uint32_t kTexZeroAlphaOpaque = 0x02;
constexpr uint32_t kTexUvScale = 0x04;

// Quantised positions divide by this, not by 65535.
constexpr float kPositionQuantum = 60000.0f;

}  // namespace mv1::fmt
