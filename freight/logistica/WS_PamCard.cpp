/*
 * Describes a SOAP interface with one operation, its request and its reply item as constant
 * tables, and enters them in the runtime's registries from a static object's constructor. The
 * classes keep no data members of their own for the elements: their accessors reach them by
 * position in these tables.
 */
#include "WS_PamCard.h"

namespace WS_PamCard {

namespace {

// The order is part of the contract with the accessors: key() reads element 0 and value() element
// 1. Moving a row, or changing their number, also means changing those indexes and the count 2
// given to RemotableType.
constexpr TElementDef kfieldTO[] = {
    {"key", TXSKind::String, efOptional},
    {"value", TXSKind::String, efOptional},
};
constexpr TElementDef krequestTO[] = {
    {"context", TXSKind::String, efOptional},
    {"fields", TXSKind::List, efOptional | efNillable, NS_PamCard, "fieldTO", TXSKind::Contract, "fields"},
};

}  // namespace

const TRemotableClassDef fieldTO::RemotableType{NS_PamCard, "fieldTO", kfieldTO, 2, &fieldTO::Create};
const TRemotableClassDef requestTO::RemotableType{NS_PamCard, "requestTO", krequestTO, 2, &requestTO::Create};

namespace {

constexpr TParamDef kexecuteParams[] = {{{"arg0", TXSKind::Contract, efNillable, NS_PamCard, "requestTO"}, true}};
// The reply is the array itself, its items named "fields", under the part "return".
constexpr TOperationDef kOperacoes[] = {
    {"execute", kexecuteParams, 1, NS_PamCard, "fieldTO", efOptional | efNillable, TXSKind::List, "return"}};

}  // namespace

const TInterfaceDef WSTransacional::Interface{"WSTransacional", "{6C1D9E42-7A3B-4F05-8E2D-1B9F0A7C3D58}", NS_PamCard,
                                              "utf-8", "", true, kOperacoes, 1};

namespace {

// Must stay below the definitions it passes on, since the objects of one source file are
// initialised from top to bottom.
const struct TRegistro {
  TRegistro() {
    InvRegistry().RegisterInterface(WSTransacional::Interface);
    RemClassRegistry().RegisterList({NS_PamCard, "responseTO", TXSKind::Contract, NS_PamCard, "fieldTO"});
    RemClassRegistry().RegisterXSClass(requestTO::RemotableType);
    RemClassRegistry().RegisterXSClass(fieldTO::RemotableType);
  }
} registro;

}  // namespace

}  // namespace WS_PamCard
