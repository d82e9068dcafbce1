// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace SGT::WebService {

// Typed view of one page of CTeAverbacao records. It declares no data members: each accessor
// passes a fixed index to the TRemotable base, 0 for the list and 1 for the record total. The
// other page classes have the same shape and differ in element type, so what holds for these
// members holds for theirs. The getter, setter and _Specified test of one property must share one
// index; changing it in just one of them still compiles, but reads and writes then go to different
// properties.
class PaginacaoOfCTeAverbacaopIzbOyUQ : public TRemotable {
public:
  // Only declared here, so it needs exactly one definition in a source file. The object hands
  // nothing else to its base, so this definition is what gives indexes 0 and 1 their meaning for
  // the class, and the two have to be changed together.
  static const TRemotableClassDef RemotableType;
  // Returns a bare pointer from new, so the caller becomes the owner and should put it in a smart
  // pointer at once. Being static and without arguments, it converts to a plain function pointer;
  // each class here has a Create of the same signature, so code can build any of them without
  // naming the concrete type.
  static TRemotable *Create() { return new PaginacaoOfCTeAverbacaopIzbOyUQ; }
  // The name resolves to this class's own static. A class copied to make a new contract must
  // therefore declare its own RemotableType too, or its objects would not describe themselves as
  // the new type.
  PaginacaoOfCTeAverbacaopIzbOyUQ() : TRemotable(RemotableType) {}
  // Hands out raw pointers, while the setter takes unique_ptrs: ownership goes in there and does
  // not come back out here. Callers must not delete these pointers or wrap them in smart pointers,
  // and should treat them as stale once the page is destroyed or its list is replaced.
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTeAverbacao *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTeAverbacao>(0); }
  // The vector is taken by value and moved on, because a vector of unique_ptr cannot be copied.
  // Callers write SetItens(std::move(list)) and find their list empty afterwards. A braced list
  // such as {std::move(a), std::move(b)} does not compile, since initializer lists copy their
  // elements; push the elements into a vector first.
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTeAverbacao>> value) { SetItemsFrom(0, std::move(value)); }
  // A vector has no null state, so an empty result from Itens does not by itself tell whether the
  // list was given empty or left out. This test on property 0 answers that.
  bool Itens_Specified() const { return IsSpecified(0); }
  // The total is a property of its own and is not computed from Itens here, so a page with 20
  // items and a total of 57 is an acceptable state. Use Itens().size() for the number of elements
  // at hand.
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  // Has to be called as well as SetItens, which passes index 0 only: setting three items does not
  // put a total of 3 here. The value is handed on without a range check at this level, negative
  // numbers included.
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  // An int has no spare value that means "not given", so consult this before taking a 0 from the
  // getter as a real total of zero.
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of CTeComplementar records. It shares no page base with the class above; their common base
// is TRemotable. A function that must accept several page types therefore has to be a template, or
// work through TRemotable.
class PaginacaoOfCTeComplementarpIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCTeComplementarpIzbOyUQ; }
  PaginacaoOfCTeComplementarpIzbOyUQ() : TRemotable(RemotableType) {}
  // Each call returns a separate vector, so begin() and end() taken from two calls belong to
  // different containers and must not be paired. Keep the result in a local variable when looping
  // by index. Adding to or erasing from that local does not change the page; the list is replaced
  // through SetItens.
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTeComplementar *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTeComplementar>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTeComplementar>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of CTeFatura records. Do not confuse the element with FaturasCTe, the single object carried
// by RetornoOfFaturasCTepIzbOyUQ further down: the names are close, but they are different
// contracts and one cannot be passed where the other is expected.
class PaginacaoOfCTeFaturapIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCTeFaturapIzbOyUQ; }
  PaginacaoOfCTeFaturapIzbOyUQ() : TRemotable(RemotableType) {}
  // The method is const, yet the pointers lead to non-const objects. An element can therefore be
  // edited in place, even through a const page, without building and setting a new list. Check the
  // size before taking element 0, because indexing an empty vector is undefined behaviour.
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTeFatura *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTeFatura>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTeFatura>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of the CTe class in WebService::CTe. Another CTe class exists in Embarcador::CTe and is the
// payload of RetornoOfCTe_S2VakUsz, so the namespace of the element, not its short name, decides
// which records belong here.
class PaginacaoOfCTepIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCTepIzbOyUQ; }
  PaginacaoOfCTepIzbOyUQ() : TRemotable(RemotableType) {}
  // In CTe::CTe the first name is the namespace and the second the class. The path is spelled from
  // the global scope because a shortened WebService::CTe::CTe would be looked up from inside
  // SGT::WebService, where the name WebService first finds this namespace. Keep the full path when
  // adding types.
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::CTe *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::CTe>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTe>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of Canhoto records. Three contracts with similar names from Embarcador::NFe are used in
// this header: Canhoto here, CanhotoAvulso in the next page class, and CanhotoNotaFiscal as the
// single payload of RetornoOfCanhotoNotaFiscal6G1AQy_Sx. Each has its own wrapper, since the
// element type is part of the accessor signatures.
class PaginacaoOfCanhoto6G1AQy_Sx : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCanhoto6G1AQy_Sx; }
  PaginacaoOfCanhoto6G1AQy_Sx() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Differs from the Canhoto page in nothing but the element type, yet the two cannot be merged or
// mixed up: a vector of unique_ptr to one class does not convert to a vector of unique_ptr to
// another, so setting the wrong kind of list fails to compile.
class PaginacaoOfCanhotoAvulso6G1AQy_Sx : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCanhotoAvulso6G1AQy_Sx; }
  PaginacaoOfCanhotoAvulso6G1AQy_Sx() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoAvulso *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoAvulso>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoAvulso>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of Carregamento records. The single-object reply with a similar name,
// RetornoOfCarregamentoPreCargaYCIsJlsP, holds CarregamentoPreCarga instead, so its handling code
// does not fit these elements.
class PaginacaoOfCarregamentoYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfCarregamentoYCIsJlsP; }
  PaginacaoOfCarregamentoYCIsJlsP() : TRemotable(RemotableType) {}
  // A declaration of Carregamento is enough for this signature. The Dominio contract headers are
  // included after this namespace closes, so here the name has to come from the headers included
  // at the top. A new element type must be declared through those, and its contract header added
  // to the list at the bottom.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento>(0); }
  // Destroying a unique_ptr needs the complete element class, not just its name. That is why the
  // contract headers are still included at the end, even though the signatures get by with
  // declarations.
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of DadosNotaFiscal records from WebService::NFe, whereas the Canhoto, CanhotoAvulso and
// NotaFiscal pages draw on Embarcador::NFe. The two namespaces have separate contract headers, and
// this header needs both.
class PaginacaoOfDadosNotaFiscalgj5B5PAD : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfDadosNotaFiscalgj5B5PAD; }
  PaginacaoOfDadosNotaFiscalgj5B5PAD() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::NFe::DadosNotaFiscal *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::NFe::DadosNotaFiscal>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::NFe::DadosNotaFiscal>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of MDFe records. The same class is also returned alone by RetornoOfMDFeUBGeyIFJ, so a
// routine written for one MDFe pointer can serve both: call it for each pointer from Itens here,
// or once for the pointer from Objeto there.
class PaginacaoOfMDFeUBGeyIFJ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfMDFeUBGeyIFJ; }
  PaginacaoOfMDFeUBGeyIFJ() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe>(0); }
  // A unique_ptr inside the vector may be null, and this method does not look for that before
  // passing the list on. Fill each element before the call.
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of ModeloVeicular records. To build one, create the elements, move them into a vector, call
// SetItens and set the total. The two setters use different indexes, so neither has to come first.
class PaginacaoOfModeloVeicularYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfModeloVeicularYCIsJlsP; }
  PaginacaoOfModeloVeicularYCIsJlsP() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  // This is a signed int, while Itens().size() is unsigned. Comparing them directly converts the
  // total: -1 becomes the largest size_t, and 20 < total then comes out true for a page of 20.
  // Cast the size to int before comparing.
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of NotaFiscal records. DadosNotaFiscal above is a different contract with a page of its
// own, so choose between the two by element type rather than by the words they share.
class PaginacaoOfNotaFiscal6G1AQy_Sx : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  // The result has the static type TRemotable, so it cannot initialise a std::unique_ptr to this
  // page class without a cast. Code that knows the class is better served by std::make_unique,
  // which gives exactly the pointer type that the matching envelope's SetObjeto takes.
  static TRemotable *Create() { return new PaginacaoOfNotaFiscal6G1AQy_Sx; }
  PaginacaoOfNotaFiscal6G1AQy_Sx() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of Protocolos from WebService::Carga. That contract comes in three shapes in this header:
// paged here, as a plain list in RetornoOfArrayOfProtocolosVQbIXuKl, and as a single object in
// RetornoOfProtocolosVQbIXuKl. Pick the class by shape as well as by element.
class PaginacaoOfProtocolosVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfProtocolosVQbIXuKl; }
  PaginacaoOfProtocolosVQbIXuKl() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// The element has the same short name as in the page above but is another class: Protocolos from
// Embarcador::Documentos. Check the type in the accessors, not the start of the class name, when
// choosing between the two.
class PaginacaoOfProtocolosoGuvdyq5 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfProtocolosoGuvdyq5; }
  PaginacaoOfProtocolosoGuvdyq5() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Although the name contains Retorno, this is a page and not a reply envelope.
// RetornoAlteracaoPedido is the element type, and the page has no Status or Mensagem; those belong
// to the envelope that carries it.
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H; }
  PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Pedido::RetornoAlteracaoPedido *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Pedido::RetornoAlteracaoPedido>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Pedido::RetornoAlteracaoPedido>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of TipoCargaEmbarcador records. These are contract objects handled by pointer and
// ownership, unlike the enum payloads near the end of the header, which are passed by value.
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfTipoCargaEmbarcadorYCIsJlsP; }
  PaginacaoOfTipoCargaEmbarcadorYCIsJlsP() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of TipoOperacao records. Like the Carregamento, ModeloVeicular and TipoCargaEmbarcador
// pages, it takes its elements from Embarcador::Carga, so one contract header at the bottom serves
// all four.
class PaginacaoOfTipoOperacaoYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfTipoOperacaoYCIsJlsP; }
  PaginacaoOfTipoOperacaoYCIsJlsP() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of Titulo records. Titulo sits in WebService::CTe beside the elements of the first four
// pages, but no envelope here carries it alone or as a plain list; it is reached through this page
// only.
class PaginacaoOfTitulopIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfTitulopIzbOyUQ; }
  PaginacaoOfTitulopIzbOyUQ() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::Titulo *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::Titulo>(0); }
  // Pointers read from another page's Itens must not be wrapped and passed in here. They still
  // belong to that page, so each object would get two owners and be destroyed twice. Build new
  // elements instead.
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::Titulo>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page of ValePedagio records, and the last one whose elements are contract objects. The page that
// follows holds plain numbers and needs different list accessors.
class PaginacaoOfValePedagioVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfValePedagioVQbIXuKl; }
  PaginacaoOfValePedagioVQbIXuKl() : TRemotable(RemotableType) {}
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio *> Itens() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio>(0); }
  void SetItens(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio>> value) { SetItemsFrom(0, std::move(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Page whose elements are plain ints. Numbers have no owner, so the list goes in and out as a
// QList<int> and the unique_ptr rules of the other pages do not apply. List and total are both
// made of ints here, so keep them apart: index 0 is the list, index 1 the single total.
class PaginacaoOfint : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new PaginacaoOfint; }
  PaginacaoOfint() : TRemotable(RemotableType) {}
  // Uses GetIntItems, not the GetItems template that the other pages use with contract classes. It
  // is the counterpart of the int conversion in the setter; switching one side alone to another
  // element type would make reader and writer disagree.
  QList<int> Itens() const { return GetIntItems(0); }
  // IntVariants turns the numbers into the form that SetScalarItems accepts, the same call the
  // string list envelope makes with StringVariants. The argument is only read, so the caller keeps
  // its list, unlike the vectors moved into the other pages.
  void SetItens(const QList<int> &value) { SetScalarItems(0, IntVariants(value)); }
  bool Itens_Specified() const { return IsSpecified(0); }
  int NumeroTotalDeRegistro() const { return GetInt(1); }
  void SetNumeroTotalDeRegistro(int value) { SetInt(1, value); }
  bool NumeroTotalDeRegistro_Specified() const { return IsSpecified(1); }
};

// Reply envelope around one AgrupamentoCarga. The RetornoOf classes all use the same five indexes:
// 0 CodigoMensagem, 1 DataRetorno, 2 Mensagem, 3 Objeto and 4 Status; only the type at index 3
// varies. They have no envelope base in common, so shared handling of code, message and status has
// to be a template, which can rely on those members having the same names and types throughout.
class RetornoOfAgrupamentoCargaYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfAgrupamentoCargaYCIsJlsP; }
  RetornoOfAgrupamentoCargaYCIsJlsP() : TRemotable(RemotableType) {}
  // Separate from Status at index 4: neither setter here updates the other. Set both when building
  // a reply, and do not infer one from the other when reading.
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  // This is text, not a QDateTime. Nothing at this level parses or checks it, so a caller that
  // needs a point in time has to convert it and be ready for text that does not parse.
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  // Comes back by value, so appending to the result changes a copy. To extend the message, read
  // it, edit it and pass it to SetMensagem.
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::AgrupamentoCarga *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::AgrupamentoCarga>(3); }
  // Takes over the object. After SetObjeto(std::move(group)) the caller's group is null, so finish
  // filling it first or reach it again through Objeto. Passing a named unique_ptr without
  // std::move does not compile, which keeps the transfer visible at the call.
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::AgrupamentoCarga> value) { SetContractFrom(3, std::move(value)); }
  // A reply can consist of a code and a message with no payload set, so test this before following
  // the pointer from Objeto.
  bool Objeto_Specified() const { return IsSpecified(3); }
  // False can mean a reported failure or a value that was never given. Status_Specified, on the
  // same index, tells the two apart.
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with a plain list at index 3 in place of a single object. No page object stands between
// envelope and elements, and so there is no record total: the length of the vector is the only
// count. The other RetornoOfArrayOf classes follow this pattern, the string one with a
// QStringList.
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl; }
  RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  // The same GetItems call as in the page classes, but on index 3 of the envelope instead of index
  // 0 of a page. Indexes are local to each class, so an accessor copied from a page needs its
  // number changed: 0 here is CodigoMensagem.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::CargaAgrupadaAguardandoIntegracao *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::CargaAgrupadaAguardandoIntegracao>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaAgrupadaAguardandoIntegracao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List of CargaCancelamento from the namespace that is also called CargaCancelamento. The
// single-object envelope RetornoOfCargaCancelamentoVQbIXuKl holds another class of that name, from
// WebService::Carga, and the two are not interchangeable.
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfCargaCancelamentog6I2ue_Sm; }
  RetornoOfArrayOfCargaCancelamentog6I2ue_Sm() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::CargaCancelamento *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::CargaCancelamento>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CargaCancelamento::CargaCancelamento>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of CargaIntegracao contracts. Its neighbours for CargaSituacao and Carga take their
// elements from the same namespace and differ in the element class alone.
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfCargaIntegracaoVQbIXuKl; }
  RetornoOfArrayOfCargaIntegracaoVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  // The element type is written in the return type, in the GetItems argument and again in the
  // setter. When copying this for a new contract, change all three: a mismatch within the getter
  // fails to compile, but a getter that is consistently wrong does not, and then hands out
  // pointers of the wrong class.
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of CargaSituacao contracts. Whatever an element says about its own state is separate
// from Status at index 4, which belongs to the reply as a whole.
class RetornoOfArrayOfCargaSituacaoVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfCargaSituacaoVQbIXuKl; }
  RetornoOfArrayOfCargaSituacaoVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::CargaSituacao *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::CargaSituacao>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaSituacao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of Carga contracts. RetornoOfCargaVQbIXuKl returns the same class alone, so the
// Objeto types differ only in shape: a vector of pointers here, one pointer there. Code moved
// between the two needs a loop added or removed.
class RetornoOfArrayOfCargaVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfCargaVQbIXuKl; }
  RetornoOfArrayOfCargaVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Carga *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Carga>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Carga>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of DadosAverbacao from Embarcador::CTe. The CTeAverbacao records of the first page
// class come from WebService::CTe and are another contract, despite the similar name.
class RetornoOfArrayOfDadosAverbacao_S2VakUsz : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfDadosAverbacao_S2VakUsz; }
  RetornoOfArrayOfDadosAverbacao_S2VakUsz() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of Documentacao contracts. They come from Embarcador::Documentos, the namespace that
// also supplies the elements of PaginacaoOfProtocolosoGuvdyq5, so both classes depend on the same
// contract header.
class RetornoOfArrayOfDocumentacaooGuvdyq5 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfDocumentacaooGuvdyq5; }
  RetornoOfArrayOfDocumentacaooGuvdyq5() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Documentos::Documentacao *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Documentos::Documentacao>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Documentos::Documentacao>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of EDINotfis contracts. As with the other list envelopes, a true Status does not
// promise any elements: nothing here ties the two together, so check for an empty vector before
// calling front().
class RetornoOfArrayOfEDINotfisYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfEDINotfisYCIsJlsP; }
  RetornoOfArrayOfEDINotfisYCIsJlsP() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::EDINotfis *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::EDINotfis>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::EDINotfis>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Unpaged counterpart of PaginacaoOfProtocolosVQbIXuKl with the same element class. The way to the
// elements differs by one step: Objeto() is the vector itself here, while the paged reply needs
// Objeto()->Itens().
class RetornoOfArrayOfProtocolosVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfProtocolosVQbIXuKl; }
  RetornoOfArrayOfProtocolosVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of RateioFreteProduto, the one contract in this header taken from Embarcador::Pedido.
// RetornoAlteracaoPedido comes from WebService::Pedido, so neither of the two Pedido headers can
// stand in for the other.
class RetornoOfArrayOfRateioFreteProdutoknUzgH84 : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfRateioFreteProdutoknUzgH84; }
  RetornoOfArrayOfRateioFreteProdutoknUzgH84() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProduto *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProduto>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProduto>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List reply of SituacaoCTe contracts. SituacaoCTe and CTe are separate classes in the same
// namespace, so these elements cannot go to code that expects CTe pointers.
class RetornoOfArrayOfSituacaoCTepIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfSituacaoCTepIzbOyUQ; }
  RetornoOfArrayOfSituacaoCTepIzbOyUQ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  std::vector<::Dominio::ObjetosDeValor::WebService::CTe::SituacaoCTe *> Objeto() const { return GetItems<::Dominio::ObjetosDeValor::WebService::CTe::SituacaoCTe>(3); }
  void SetObjeto(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::SituacaoCTe>> value) { SetItemsFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// List envelope for plain strings, the only RetornoOfArrayOf class without element objects to own.
// QStringList is a Qt value type with implicit sharing: returning it is cheap, and a later
// SetObjeto does not alter a list that a caller already holds.
class RetornoOfArrayOfstringuHEDJ7Dj : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfArrayOfstringuHEDJ7Dj; }
  RetornoOfArrayOfstringuHEDJ7Dj() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  // Three properties of this class involve text, but not in the same way. Indexes 1 and 2 hold one
  // string each and are read with GetString; index 3 holds a list and needs GetStringItems, the
  // counterpart of StringVariants in the setter.
  QStringList Objeto() const { return GetStringItems(3); }
  // Reads its argument through a const reference, so no std::move is needed and the caller can use
  // the same list again, for example to fill a second reply.
  void SetObjeto(const QStringList &value) { SetScalarItems(3, StringVariants(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with a single CTe from Embarcador::CTe. The next envelope has the same short payload name
// but takes WebService::CTe::CTe, so go by the full type in SetObjeto when deciding which one a
// caller needs.
class RetornoOfCTe_S2VakUsz : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCTe_S2VakUsz; }
  RetornoOfCTe_S2VakUsz() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe>(3); }
  // A null unique_ptr fits this signature too. The wrapper passes it on without a test, so what
  // then happens is decided by SetContractFrom. For a reply without a payload it is clearer to
  // leave the call out.
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with a single CTe from WebService::CTe, the same class that PaginacaoOfCTepIzbOyUQ holds
// in its list. Code that reads through a CTe pointer can serve both replies, but an element of a
// page cannot be attached here, because the page still owns it.
class RetornoOfCTepIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCTepIzbOyUQ; }
  RetornoOfCTepIzbOyUQ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::CTe::CTe *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CTe::CTe>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::CTe> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one CanhotoNotaFiscal. This contract is neither paged nor listed in this header, in
// contrast to Canhoto and CanhotoAvulso, which are carried in pages only.
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCanhotoNotaFiscal6G1AQy_Sx; }
  RetornoOfCanhotoNotaFiscal6G1AQy_Sx() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoNotaFiscal *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoNotaFiscal>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoNotaFiscal> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one CargaCancelamento from WebService::Carga. Code that also handles the list reply
// of the other CargaCancelamento should write both types with their namespaces, since
// using-directives for both would leave the bare name ambiguous.
class RetornoOfCargaCancelamentoVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCargaCancelamentoVQbIXuKl; }
  RetornoOfCargaCancelamentoVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::Carga::CargaCancelamento *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::CargaCancelamento>(3); }
  // Treat pointers obtained earlier from Objeto as dead once a new payload is set, and fetch them
  // again if they are still needed.
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaCancelamento> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one WebService::Carga::Carga. The next envelope carries a class that is also named
// Carga but sits in the nested Resumo namespace, with a contract header of its own.
class RetornoOfCargaVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCargaVQbIXuKl; }
  RetornoOfCargaVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::Carga::Carga *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::Carga>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Carga> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one Carga::Resumo::Carga. The word Carga is both a namespace and a class name in this
// path, and a shortened form could select the class one level up, which is the payload of the
// previous envelope. Keep the path complete in both accessors.
class RetornoOfCargapqvO6z3K : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCargapqvO6z3K; }
  RetornoOfCargapqvO6z3K() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga>(3); }
  // The parameter type keeps the two Carga replies apart: a unique_ptr declared for the Carga
  // outside Resumo names another class, so the type of the variable, not its name, decides which
  // envelope it can enter.
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one CarregamentoPreCarga. The accessors for the other four properties do not use
// index 3, so a reader can look at Status and the message first, then test Objeto_Specified, and
// only then follow the pointer.
class RetornoOfCarregamentoPreCargaYCIsJlsP : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfCarregamentoPreCargaYCIsJlsP; }
  RetornoOfCarregamentoPreCargaYCIsJlsP() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::CarregamentoPreCarga *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::CarregamentoPreCarga>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::CarregamentoPreCarga> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one DocumentosCTe. The name sounds like a list, but Objeto returns a single pointer;
// anything repeated would have to be inside that contract, so there is nothing to loop over at
// this level.
class RetornoOfDocumentosCTepIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfDocumentosCTepIzbOyUQ; }
  RetornoOfDocumentosCTepIzbOyUQ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one FaturasCTe, again a single object with a plural name. Equal indexes do not make
// two envelopes compatible: casting a TRemotable pointer to this class is valid only if the object
// really was created as this class.
class RetornoOfFaturasCTepIzbOyUQ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfFaturasCTepIzbOyUQ; }
  RetornoOfFaturasCTepIzbOyUQ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::CTe::FaturasCTe *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::CTe::FaturasCTe>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::CTe::FaturasCTe> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one MDFe object. When only its state is wanted, RetornoOfStatusMDFeCgwIm_SdB carries
// an enum value in the same position instead.
class RetornoOfMDFeUBGeyIFJ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfMDFeUBGeyIFJ; }
  RetornoOfMDFeUBGeyIFJ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::MDFe::MDFe *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::MDFe::MDFe> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Two-level reply: index 3 of the envelope holds a page, and index 0 of that page holds the
// records. Elements are reached as Objeto()->Itens() once Objeto_Specified has been checked, and
// the record total as Objeto()->NumeroTotalDeRegistro(), since the envelope has none of its own.
// Each page class above has exactly one envelope of this kind in this header.
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU; }
  RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCTeAverbacaopIzbOyUQ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCTeAverbacaopIzbOyUQ>(3); }
  // Build from the inside out: move the elements into the page, set its total, then move the page
  // in here. Afterwards the local page pointer is null, so a late
  // page->SetNumeroTotalDeRegistro(57) would dereference null; go through Objeto for such changes.
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCTeAverbacaopIzbOyUQ> value) { SetContractFrom(3, std::move(value)); }
  // Emptiness has three levels in a paged reply: no page at all, which this reports; a page
  // without a list, reported by the page's own Itens_Specified; and a list of length zero. Decide
  // on purpose whether a caller should treat them alike.
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of CTeComplementar records. Ownership forms a chain: the envelope takes the page and
// the page takes the records. Pointers read from Itens therefore must not outlive the reply, so
// copy out the values that are needed later.
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU; }
  RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCTeComplementarpIzbOyUQ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCTeComplementarpIzbOyUQ>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCTeComplementarpIzbOyUQ> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of CTeFatura records. Do not write a range-for over Objeto()->Itens() on a reply
// that is itself a temporary. Before C++23 the returned vector survives the loop, but the reply,
// and with it the records, is destroyed before the first pass. Hold the reply in a named variable.
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU; }
  RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCTeFaturapIzbOyUQ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCTeFaturapIzbOyUQ>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCTeFaturapIzbOyUQ> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of CTe records. The page class is already complete at this point because the pages
// are defined before the envelopes. Keep that order when adding a pair, or declare the page class
// beforehand, since the accessors name it.
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU; }
  RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCTepIzbOyUQ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCTepIzbOyUQ>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCTepIzbOyUQ> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of Canhoto records. For a page of 20 objects with a total of 57,
// Objeto()->Itens().size() gives 20 and Objeto()->NumeroTotalDeRegistro() gives 57. Neither number
// can be read from the envelope's own properties.
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU; }
  RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCanhoto6G1AQy_Sx *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCanhoto6G1AQy_Sx>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCanhoto6G1AQy_Sx> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of CanhotoAvulso records. SetObjeto accepts this page class alone; a Canhoto page is
// turned down by the compiler even though it offers the same accessors, because neither page class
// derives from the other.
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU; }
  RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of Carregamento records. Objeto gives a non-const pointer, so an attached page can
// still be changed: Objeto()->SetItens(...) replaces the records without building a new envelope
// or setting its message properties again.
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU; }
  RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfCarregamentoYCIsJlsP *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfCarregamentoYCIsJlsP>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfCarregamentoYCIsJlsP> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of DadosNotaFiscal records. To report a failure, a writer can set the code, message
// and Status and not attach a page; no accessor here creates an empty page on its own, so readers
// have to be prepared for its absence.
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU; }
  RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of MDFe records. RetornoOfMDFeUBGeyIFJ also has an Objeto, but there it is an MDFe
// and here it is a page. A variable declared with auto hides that difference until the next member
// call fails to compile.
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU; }
  RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfMDFeUBGeyIFJ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfMDFeUBGeyIFJ>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfMDFeUBGeyIFJ> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of ModeloVeicular records. The presence tests work on different objects:
// Objeto_Specified asks the envelope, NumeroTotalDeRegistro_Specified asks the page. The second
// can only be called through the page pointer, so the first has to succeed before it.
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU; }
  RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfModeloVeicularYCIsJlsP *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfModeloVeicularYCIsJlsP>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfModeloVeicularYCIsJlsP> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of NotaFiscal records, the envelope for PaginacaoOfNotaFiscal6G1AQy_Sx.
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU; }
  RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfNotaFiscal6G1AQy_Sx *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfNotaFiscal6G1AQy_Sx>(3); }
  // Taking a unique_ptr means that a page under construction is already owned by its builder. If
  // filling it throws before this call, the page and the records moved into it are released with
  // the local variable.
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfNotaFiscal6G1AQy_Sx> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of Protocolos from WebService::Carga. Generic code can find a reply's page type with
// std::remove_pointer_t<decltype(reply.Objeto())> and then use Itens and the total by name on any
// of the paged replies. It must not assume a vector of pointers, though, because PaginacaoOfint
// returns a QList<int>.
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU; }
  RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfProtocolosVQbIXuKl *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfProtocolosVQbIXuKl>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfProtocolosVQbIXuKl> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Easily mistaken for the class above, but its page holds Protocolos from Embarcador::Documentos.
// The parameter type of SetObjeto catches a mix-up at compile time as long as the caller holds a
// typed pointer and has not cast from TRemotable.
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU; }
  RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfProtocolosoGuvdyq5 *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfProtocolosoGuvdyq5>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfProtocolosoGuvdyq5> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Three layers have similar names here: this class is the reply, its Objeto is a page, and the
// page's elements are RetornoAlteracaoPedido contracts. CodigoMensagem, Mensagem and Status on
// this class speak for the whole reply; what concerns one element has to be read from that
// element.
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU; }
  RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of TipoCargaEmbarcador records. This class offers no way to detach a page once it is
// attached, since Objeto returns a raw pointer and not a unique_ptr. To send the same records in a
// second reply, build a second page with elements of its own.
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU; }
  RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of TipoOperacao records. Create and the constructor attach no page, so a writer has
// to make one and pass it to SetObjeto before reaching for Objeto()->SetItens.
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU; }
  RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfTipoOperacaoYCIsJlsP *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfTipoOperacaoYCIsJlsP>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfTipoOperacaoYCIsJlsP> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of Titulo records. Indexes of envelope and page must not be mixed: index 1 is the
// int total on the page but the DataRetorno string on the envelope, and index 0 is the list on the
// page but the int CodigoMensagem here.
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU; }
  RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfTitulopIzbOyUQ *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfTitulopIzbOyUQ>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfTitulopIzbOyUQ> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of ValePedagio records. Carga, CargaSituacao and CargaIntegracao from the same
// namespace are returned as plain lists, but ValePedagio is carried in a page only, so its reader
// always takes the extra step through Objeto.
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU; }
  RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfValePedagioVQbIXuKl *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfValePedagioVQbIXuKl>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfValePedagioVQbIXuKl> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Paged reply of plain ints. The list from Objeto()->Itens() is a value and stays usable after the
// reply is gone, unlike the pointer lists of the other paged replies. The page object itself is
// still owned, so SetObjeto moves a unique_ptr here as well.
class RetornoOfPaginacaoOfint51p1vPsU : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfPaginacaoOfint51p1vPsU; }
  RetornoOfPaginacaoOfint51p1vPsU() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::SGT::WebService::PaginacaoOfint *Objeto() const { return GetContractAs<::SGT::WebService::PaginacaoOfint>(3); }
  void SetObjeto(std::unique_ptr<::SGT::WebService::PaginacaoOfint> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one ProtocoloMDFeManual held directly at index 3, with no page between. The class
// comes from WebService::MDFe, the namespace that also holds the MDFe payloads.
class RetornoOfProtocoloMDFeManualUBGeyIFJ : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfProtocoloMDFeManualUBGeyIFJ; }
  RetornoOfProtocoloMDFeManualUBGeyIFJ() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::MDFe::ProtocoloMDFeManual *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::MDFe::ProtocoloMDFeManual>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::MDFe::ProtocoloMDFeManual> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with one Protocolos from WebService::Carga. To share code with the list and paged replies
// of that class, write the routine for a single Protocolos pointer and call it once here or once
// per element there.
class RetornoOfProtocolosVQbIXuKl : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfProtocolosVQbIXuKl; }
  RetornoOfProtocolosVQbIXuKl() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *Objeto() const { return GetContractAs<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos>(3); }
  void SetObjeto(std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos> value) { SetContractFrom(3, std::move(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply whose payload is an enum value, so there is no object to own and no pointer to test for
// null. Objeto casts the int from GetEnum without checking that it matches a named enumerator, so
// a switch over the result needs a default branch. Whether a value was given at all is answered by
// Objeto_Specified.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX; }
  RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento Objeto() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento(GetEnum(3)); }
  // Passes on the enumerator's number, not its name. The numeric values in the enum declaration
  // are thus part of the contract: renumbering them changes what is stored for the same name, and
  // Objeto casts the number back with no translation.
  void SetObjeto(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento value) { SetEnum(3, int(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply with two different kinds of status. Objeto is a StatusMDFe value from
// Dominio::Enumeradores, while Status is the bool that each envelope has at index 4. One does not
// follow from the other, so a true Status says nothing about which StatusMDFe was returned.
class RetornoOfStatusMDFeCgwIm_SdB : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfStatusMDFeCgwIm_SdB; }
  RetornoOfStatusMDFeCgwIm_SdB() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  ::Dominio::Enumeradores::StatusMDFe Objeto() const { return ::Dominio::Enumeradores::StatusMDFe(GetEnum(3)); }
  // The enum parameter keeps out stray numbers and values of other enums: C++ does not convert an
  // int to an enum implicitly, so a caller with a raw number has to cast it on purpose and should
  // check its range first.
  void SetObjeto(::Dominio::Enumeradores::StatusMDFe value) { SetEnum(3, int(value)); }
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply whose payload is itself a bool, which gives the class two independent yes-or-no
// properties. Status true with Objeto false is a valid combination, so a caller that tests only
// Status misses the returned value.
class RetornoOfboolean : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfboolean; }
  RetornoOfboolean() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  // Uses the same getter and return type as Status, one index lower. Swapping 3 and 4 would
  // compile without complaint and exchange the two meanings, so take care when copying these
  // lines.
  bool Objeto() const { return GetBoolean(3); }
  // A bool parameter silently accepts numbers and pointers. SetObjeto("false") would store true,
  // because the address of the literal is not null. Convert text to a bool before the call.
  void SetObjeto(bool value) { SetBoolean(3, value); }
  // Needed before reading a false Objeto as the answer, because a bool cannot show that no answer
  // was given.
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply whose payload is a plain int. CodigoMensagem is an int as well, so the compiler cannot
// notice if the two are confused: index 0 is the message code, index 3 the returned value.
class RetornoOfint : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfint; }
  RetornoOfint() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  int Objeto() const { return GetInt(3); }
  // Other arithmetic types convert without an error: 1.9 arrives as 1, and true as 1. A 64-bit
  // value outside the int range does not survive the call, so check the range at the caller.
  void SetObjeto(int value) { SetInt(3, value); }
  // Zero is an ordinary payload for an int reply, so the value alone cannot show that nothing was
  // returned; this test can.
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

// Reply whose payload is one string. Together with DataRetorno and Mensagem that makes three
// string properties, at indexes 1, 2 and 3, all read through GetString, so only the number tells
// them apart.
class RetornoOfstring : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RetornoOfstring; }
  RetornoOfstring() : TRemotable(RemotableType) {}
  int CodigoMensagem() const { return GetInt(0); }
  void SetCodigoMensagem(int value) { SetInt(0, value); }
  bool CodigoMensagem_Specified() const { return IsSpecified(0); }
  QString DataRetorno() const { return GetString(1); }
  void SetDataRetorno(const QString &value) { SetString(1, value); }
  bool DataRetorno_Specified() const { return IsSpecified(1); }
  QString Mensagem() const { return GetString(2); }
  void SetMensagem(const QString &value) { SetString(2, value); }
  bool Mensagem_Specified() const { return IsSpecified(2); }
  // Returned by value, so the result stays usable after the reply is destroyed. The text is not
  // interpreted at this level; what it contains is a matter between the operation and its caller.
  QString Objeto() const { return GetString(3); }
  // Sets only the payload. Text meant as an explanation for the reader goes through SetMensagem,
  // and neither call fills in the other property.
  void SetObjeto(const QString &value) { SetString(3, value); }
  // An empty string can be a real payload, so use this test, not isEmpty() on the result, to find
  // out whether one was given.
  bool Objeto_Specified() const { return IsSpecified(3); }
  bool Status() const { return GetBoolean(4); }
  void SetStatus(bool value) { SetBoolean(4, value); }
  bool Status_Specified() const { return IsSpecified(4); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Documentos.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.WebService.CTe.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.Resumo.h"
#include "Dominio.ObjetosDeValor.WebService.CargaCancelamento.h"
#include "Dominio.ObjetosDeValor.WebService.MDFe.h"
#include "Dominio.ObjetosDeValor.WebService.NFe.h"
#include "Dominio.ObjetosDeValor.WebService.Pedido.h"
