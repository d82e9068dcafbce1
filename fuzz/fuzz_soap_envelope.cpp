// SOAP replies of the transport-management services, read by the envelope
// reader from the registrations of a contract that holds every element kind
// (itself too, at any depth), then written back.
#include "SOAPHTTPClient.h"

#include <cstdint>

namespace {

// Describes a small SOAP contract in constant tables, registers it once at start-up, and then
// feeds each input to the envelope reader as the reply of its single operation. What was read is
// written back through the same tables, so reader and writer are both exercised by one input.
constexpr const char *kNs = "http://example.test/Fuzz";
constexpr const char *kValues[] = {"Azul", "Verde", "Poupança"};
constexpr TEnumDef kCor{kNs, "Cor", kValues, 3};

// Declared ahead because the two need each other: kNo stores this factory, and the factory builds
// its object from kNo.
TRemotable *NewNo();
// Numero is the only element without efOptional, so the input can also leave out a required one.
// Filho and Filhos refer to the class "No" by name, which is what lets a reply nest to any depth
// without the table pointing at itself.
constexpr TElementDef kNoElements[] = {
    {"Codigo", TXSKind::Int, efOptional},
    {"Numero", TXSKind::Long, 0},
    {"Nome", TXSKind::String, efOptional | efNillable},
    {"Ativo", TXSKind::Boolean, efOptional},
    {"Peso", TXSKind::Double, efOptional},
    {"Valor", TXSKind::Decimal, efOptional | efNillable},
    {"Data", TXSKind::DateTime, efOptional | efNillable},
    {"Qualquer", TXSKind::AnyType, efOptional | efNillable},
    {"Cor", TXSKind::Enumeration, efOptional, kNs, "Cor"},
    {"Arquivo", TXSKind::Bytes, efOptional},
    {"Filho", TXSKind::Contract, efOptional | efNillable, kNs, "No"},
    {"Filhos", TXSKind::List, efOptional | efNillable, kNs, "No", TXSKind::Contract, "No"},
    {"Cores", TXSKind::List, efOptional, kNs, "Cor", TXSKind::Enumeration, "Cor"},
    {"Textos", TXSKind::List, efOptional, nullptr, nullptr, TXSKind::String, "string"},
    {"Inteiros", TXSKind::List, efOptional, nullptr, nullptr, TXSKind::Int, "int"},
    {"Valores", TXSKind::List, efOptional, nullptr, nullptr, TXSKind::AnyType, "anyType"},
};
// The count comes from the table, so a new element kind needs only its row.
constexpr TRemotableClassDef kNo{kNs, "No", kNoElements, int(std::size(kNoElements)), NewNo};
TRemotable *NewNo() { return new TRemotable(kNo); }

constexpr TOperationDef kOperations[] = {{"Buscar", nullptr, 0, kNs, "No", 5}};
constexpr TInterfaceDef kIFuzz{"IFuzz", "{00000000-0000-0000-0000-00000000F022}", "http://tempuri.org/", "utf-8",
                               "http://tempuri.org/IFuzz/%operationName%", true, kOperations, 1};

// Runs before the first input. The tables name "Cor" and "No" only as text, so both are entered
// under the same namespace and name the rows use.
struct Registration {
  Registration() {
    InvRegistry().RegisterInterface(kIFuzz);
    RemClassRegistry().RegisterXSInfo(kCor);
    RemClassRegistry().RegisterXSClass(kNo);
  }
} registration;

}  // namespace

// A reply that is refused with ESOAPError counts as handled; an exception of another type is left
// to escape and stop the run. The result is held by a smart pointer, so it is released after the
// write, and also when the write throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
  try {
    const auto result = ReadSOAPResponse(kIFuzz, kOperations[0], reply);
    WriteSOAPResponse(kIFuzz, kOperations[0], result.get());
  } catch (const ESOAPError &) {
  }
  return 0;
}
