// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor::Embarcador::Pedido {

// Holds no fields of its own: each accessor passes a fixed slot number to the TRemotable base, and
// a getter, its setter and its _Specified test must share that number. Here slot 0 is the list of
// blocks and slot 1 the protocol number. The same pattern carries through the other classes below,
// so a wrong number compiles and reads or writes another member's slot.
class BlocosPedidosCarregamento : public TRemotable {
public:
  // A static data member of class type declared like this needs exactly one definition outside the
  // class. That definition ties the class to its element table, whose row order has to agree with
  // the slot numbers used by the accessors: row 0 describes slot 0, row 1 describes slot 1.
  static const TRemotableClassDef RemotableType;
  // A static function with no arguments, so its address can sit in a class definition and objects
  // can be built from there without naming the type. It returns a bare pointer from new, which
  // leaves the caller owning the object.
  static TRemotable *Create() { return new BlocosPedidosCarregamento; }
  // Hands the class's own definition to the base, which is how the shared slot code knows which
  // elements this object has. RemotableType is static, so it can be named here before any part of
  // the object exists.
  BlocosPedidosCarregamento() : TRemotable(RemotableType) {}
  // Returns a vector by value, so adding to or erasing from the result changes only the caller's
  // vector. To change the list itself, go through the setter. The elements are raw pointers and
  // carry no ownership, so do not delete them.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::BlocoCarregamento *> BlocosCarregamento() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::BlocoCarregamento>(0); }
  // Takes the vector and its unique_ptr elements by value, so the caller has to move them in and
  // no longer owns the blocks afterwards. Deleting a block needs its complete class, which the
  // Carga.MontagemCarga header included after the namespace supplies.
  void SetBlocosCarregamento(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::BlocoCarregamento>> value) { SetItemsFrom(0, std::move(value)); }
  // Asks about the slot and not about the contents, so an empty vector from the getter need not be
  // the same answer as a list that was not specified.
  bool BlocosCarregamento_Specified() const { return IsSpecified(0); }
  // Returns a plain int, which has no spare value to signal absence. Check
  // ProtocoloPedido_Specified before treating 0 as a real protocol number.
  int ProtocoloPedido() const { return GetInt(1); }
  void SetProtocoloPedido(int value) { SetInt(1, value); }
  bool ProtocoloPedido_Specified() const { return IsSpecified(1); }
};

// Has the same three slots as CanalVenda: integration code, description and branch. The two are
// still unrelated types whose only shared base here is TRemotable, so neither converts to the
// other and a change to one does not carry over.
class CanalEntrega : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CanalEntrega; }
  CanalEntrega() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(2); }
  // Inside this class the bare name Filial means the getter, which hides the type, so the type is
  // spelled from the global scope. The unique_ptr parameter moves ownership of the branch object
  // away from the caller; any pointer the caller still holds must not be deleted.
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(2, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(2); }
};

// Repeats the slot layout of CanalEntrega, with text in 0 and 1 and a nested branch in 2, but
// registers under its own RemotableType. Code that handles both needs an overload or a template,
// because there is no common base that exposes CodigoIntegracao.
class CanalVenda : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new CanalVenda; }
  CanalVenda() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(2); }
  // Ownership passes in as it does in CanalEntrega. One Filial object cannot be handed to both a
  // CanalEntrega and a CanalVenda, since a unique_ptr has a single owner; build a separate object
  // for each.
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(2, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(2); }
};

// A code and description pair without a nested branch, unlike CanalEntrega and CanalVenda.
// MarcaProduto and TipoEmbalagem use the same two slots, so the static type and RemotableType are
// what tell these objects apart.
class Deposito : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Deposito; }
  Deposito() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Slots 2 and 3 hold the same contract type, one for the credit account and one for the debit
// account. The compiler cannot notice if the two are swapped, so the slot numbers and the call
// sites need care.
class FinalidadeProduto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new FinalidadeProduto; }
  FinalidadeProduto() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta *PlanoContaCredito() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta>(2); }
  // Fills slot 2 only and leaves the debit account in slot 3 alone. When both sides use the same
  // account, two PlanoDeConta objects are needed, because each setter takes over the object it
  // receives.
  void SetPlanoContaCredito(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta> value) { SetContractFrom(2, std::move(value)); }
  bool PlanoContaCredito_Specified() const { return IsSpecified(2); }
  ::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta *PlanoContaDebito() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta>(3); }
  // Accepts exactly the same argument type as SetPlanoContaCredito; only slot 3 in place of slot 2
  // makes this the debit side.
  void SetPlanoContaDebito(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta> value) { SetContractFrom(3, std::move(value)); }
  bool PlanoContaDebito_Specified() const { return IsSpecified(3); }
};

// Starts with the same three slots as CanalEntrega and adds an integer in 3 and a boolean in 4.
// Produto refers to this class through its own member of the same name.
class LinhaSeparacao : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new LinhaSeparacao; }
  LinhaSeparacao() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
  ::Dominio::ObjetosDeValor::Embarcador::Filial::Filial *Filial() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial>(2); }
  void SetFilial(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Filial::Filial> value) { SetContractFrom(2, std::move(value)); }
  bool Filial_Specified() const { return IsSpecified(2); }
  // The class does not check the range or say which end of the scale comes first. As a plain int,
  // a priority of 0 can be told from a missing one only through NivelPrioridade_Specified.
  int NivelPrioridade() const { return GetInt(3); }
  void SetNivelPrioridade(int value) { SetInt(3, value); }
  bool NivelPrioridade_Specified() const { return IsSpecified(3); }
  // A plain bool gives two answers where the slot has three states: true, false and not specified.
  // Read Roteiriza_Specified as well wherever a missing value must not count as false.
  bool Roteiriza() const { return GetBoolean(4); }
  void SetRoteiriza(bool value) { SetBoolean(4, value); }
  bool Roteiriza_Specified() const { return IsSpecified(4); }
};

// Only text slots, so the setters take const references and there is no ownership to hand over.
// Produto nests one of these in its slot 31.
class MarcaProduto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new MarcaProduto; }
  MarcaProduto() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

// Uses 63 slots, numbered 0 to 62 in ordinal name order, where capitals sort before lower case:
// CSTICMS (3) precedes Camada (4), and CodigoProduto (15) precedes CodigocEAN (16). A member
// inserted in the middle shifts all later numbers. One added after Canal, for example, would take
// 6 and push CanalDistribuicao to 7, in all three of its accessors and in the matching table row.
class Produto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Produto; }
  Produto() : TRemotable(RemotableType) {}
  // Decimals come back as a TXSDecimal pointer and not as a double, so no binary rounding is
  // introduced here. The pointer is raw while the setter takes a unique_ptr, so the caller must
  // not delete it.
  TXSDecimal *Altura() const { return GetDecimal(0); }
  // The caller gives up the decimal object. To put the same number in two slots, such as Altura
  // and Largura, create two TXSDecimal objects.
  void SetAltura(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Altura_Specified() const { return IsSpecified(0); }
  // A separate slot from Altura, with no conversion between them. Setting one leaves the other
  // unchanged, so a caller that needs both has to set both. Comprimento and ComprimentoCM, and
  // Largura and LarguraCM, work the same way.
  TXSDecimal *AlturaCM() const { return GetDecimal(1); }
  void SetAlturaCM(std::unique_ptr<TXSDecimal> value) { SetDecimal(1, std::move(value)); }
  bool AlturaCM_Specified() const { return IsSpecified(1); }
  // Carried as data only: setting it triggers nothing in this class. As with the other booleans
  // here, false and not specified are told apart by the _Specified call.
  bool Atualizar() const { return GetBoolean(2); }
  void SetAtualizar(bool value) { SetBoolean(2, value); }
  bool Atualizar_Specified() const { return IsSpecified(2); }
  QString CSTICMS() const { return GetString(3); }
  void SetCSTICMS(const QString &value) { SetString(3, value); }
  bool CSTICMS_Specified() const { return IsSpecified(3); }
  TXSDecimal *Camada() const { return GetDecimal(4); }
  void SetCamada(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool Camada_Specified() const { return IsSpecified(4); }
  // Plain text, not a nested CanalEntrega or CanalVenda object, and independent of
  // CanalDistribuicao in the next slot.
  QString Canal() const { return GetString(5); }
  void SetCanal(const QString &value) { SetString(5, value); }
  bool Canal_Specified() const { return IsSpecified(5); }
  QString CanalDistribuicao() const { return GetString(6); }
  void SetCanalDistribuicao(const QString &value) { SetString(6, value); }
  bool CanalDistribuicao_Specified() const { return IsSpecified(6); }
  QString ClasseLogistica() const { return GetString(7); }
  void SetClasseLogistica(const QString &value) { SetString(7, value); }
  bool ClasseLogistica_Specified() const { return IsSpecified(7); }
  // The one integer among the members that begin with Codigo; the rest are strings. It does not
  // stand in for CodigoProduto, which is text in slot 15.
  int Codigo() const { return GetInt(8); }
  void SetCodigo(int value) { SetInt(8, value); }
  bool Codigo_Specified() const { return IsSpecified(8); }
  QString CodigoDocumentacao() const { return GetString(9); }
  void SetCodigoDocumentacao(const QString &value) { SetString(9, value); }
  bool CodigoDocumentacao_Specified() const { return IsSpecified(9); }
  // Differs from CodigocEAN by a single letter but is another element: this one is slot 10 and the
  // other is slot 16. Setting either does not fill the other.
  QString CodigoEAN() const { return GetString(10); }
  void SetCodigoEAN(const QString &value) { SetString(10, value); }
  bool CodigoEAN_Specified() const { return IsSpecified(10); }
  QString CodigoGrupoProduto() const { return GetString(11); }
  void SetCodigoGrupoProduto(const QString &value) { SetString(11, value); }
  bool CodigoGrupoProduto_Specified() const { return IsSpecified(11); }
  QString CodigoNCM() const { return GetString(12); }
  void SetCodigoNCM(const QString &value) { SetString(12, value); }
  bool CodigoNCM_Specified() const { return IsSpecified(12); }
  QString CodigoNFCI() const { return GetString(13); }
  void SetCodigoNFCI(const QString &value) { SetString(13, value); }
  bool CodigoNFCI_Specified() const { return IsSpecified(13); }
  QString CodigoOrganizacao() const { return GetString(14); }
  void SetCodigoOrganizacao(const QString &value) { SetString(14, value); }
  bool CodigoOrganizacao_Specified() const { return IsSpecified(14); }
  // Kept as text, so leading zeros survive: "00123" stays distinct from "123", which an int could
  // not express.
  QString CodigoProduto() const { return GetString(15); }
  void SetCodigoProduto(const QString &value) { SetString(15, value); }
  bool CodigoProduto_Specified() const { return IsSpecified(15); }
  // The lower-case c places this after CodigoProduto in ordinal order. A case-insensitive sort
  // would move it up next to CodigoEAN and break the agreement between slots and rows.
  QString CodigocEAN() const { return GetString(16); }
  void SetCodigocEAN(const QString &value) { SetString(16, value); }
  bool CodigocEAN_Specified() const { return IsSpecified(16); }
  TXSDecimal *Comprimento() const { return GetDecimal(17); }
  void SetComprimento(std::unique_ptr<TXSDecimal> value) { SetDecimal(17, std::move(value)); }
  bool Comprimento_Specified() const { return IsSpecified(17); }
  TXSDecimal *ComprimentoCM() const { return GetDecimal(18); }
  void SetComprimentoCM(std::unique_ptr<TXSDecimal> value) { SetDecimal(18, std::move(value)); }
  bool ComprimentoCM_Specified() const { return IsSpecified(18); }
  QString DescricaoGrupoProduto() const { return GetString(19); }
  void SetDescricaoGrupoProduto(const QString &value) { SetString(19, value); }
  bool DescricaoGrupoProduto_Specified() const { return IsSpecified(19); }
  QString DescricaoProduto() const { return GetString(20); }
  void SetDescricaoProduto(const QString &value) { SetString(20, value); }
  bool DescricaoProduto_Specified() const { return IsSpecified(20); }
  ::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto *EnderecoProduto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto>(21); }
  // The type lives in the Produtos namespace but shares its name with the getter, hence the full
  // path from the global scope. The Produtos header included at the end of the file completes it,
  // as the unique_ptr needs when it deletes the object.
  void SetEnderecoProduto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto> value) { SetContractFrom(21, std::move(value)); }
  bool EnderecoProduto_Specified() const { return IsSpecified(21); }
  // The element type is WebService::Pedido::Filiais, whose own name is plural, and not the
  // Embarcador::Filial::Filial used by CanalEntrega. Each pointer in the vector is one entry of
  // the list.
  std::vector<::Dominio::ObjetosDeValor::WebService::Pedido::Filiais *> Filiais() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Pedido::Filiais>(22); }
  void SetFiliais(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Pedido::Filiais>> value) { SetItemsFrom(22, std::move(value)); }
  bool Filiais_Specified() const { return IsSpecified(22); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto *FinalidadeProduto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto>(23); }
  // Within Produto the word FinalidadeProduto names the getter, so the class defined above can be
  // reached only by its qualified name. Shortening the type here would stop the code compiling.
  void SetFinalidadeProduto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto> value) { SetContractFrom(23, std::move(value)); }
  bool FinalidadeProduto_Specified() const { return IsSpecified(23); }
  QString IdDemanda() const { return GetString(24); }
  void SetIdDemanda(const QString &value) { SetString(24, value); }
  bool IdDemanda_Specified() const { return IsSpecified(24); }
  // An int and not a bool, so values other than 0 and 1 pass through unchanged. Do not narrow it
  // to a bool when copying.
  int Imuno() const { return GetInt(25); }
  void SetImuno(int value) { SetInt(25, value); }
  bool Imuno_Specified() const { return IsSpecified(25); }
  // Stored separately from Atualizar. The class does not stop both from being true, so a caller
  // that wants them to exclude each other has to see to it.
  bool InativarCadastro() const { return GetBoolean(26); }
  void SetInativarCadastro(bool value) { SetBoolean(26, value); }
  bool InativarCadastro_Specified() const { return IsSpecified(26); }
  TXSDecimal *Largura() const { return GetDecimal(27); }
  void SetLargura(std::unique_ptr<TXSDecimal> value) { SetDecimal(27, std::move(value)); }
  bool Largura_Specified() const { return IsSpecified(27); }
  TXSDecimal *LarguraCM() const { return GetDecimal(28); }
  void SetLarguraCM(std::unique_ptr<TXSDecimal> value) { SetDecimal(28, std::move(value)); }
  bool LarguraCM_Specified() const { return IsSpecified(28); }
  TXSDecimal *Lastro() const { return GetDecimal(29); }
  void SetLastro(std::unique_ptr<TXSDecimal> value) { SetDecimal(29, std::move(value)); }
  bool Lastro_Specified() const { return IsSpecified(29); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao *LinhaSeparacao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao>(30); }
  // Replaces the whole nested object. To change one field of a line already present, call the
  // setters on the pointer that LinhaSeparacao returns, after checking that there is one.
  void SetLinhaSeparacao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao> value) { SetContractFrom(30, std::move(value)); }
  bool LinhaSeparacao_Specified() const { return IsSpecified(30); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto *MarcaProduto() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto>(31); }
  void SetMarcaProduto(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto> value) { SetContractFrom(31, std::move(value)); }
  bool MarcaProduto_Specified() const { return IsSpecified(31); }
  TXSDecimal *MetroCubito() const { return GetDecimal(32); }
  void SetMetroCubito(std::unique_ptr<TXSDecimal> value) { SetDecimal(32, std::move(value)); }
  bool MetroCubito_Specified() const { return IsSpecified(32); }
  QString Observacao() const { return GetString(33); }
  void SetObservacao(const QString &value) { SetString(33, value); }
  bool Observacao_Specified() const { return IsSpecified(33); }
  QString ObservacaoCarga() const { return GetString(34); }
  void SetObservacaoCarga(const QString &value) { SetString(34, value); }
  bool ObservacaoCarga_Specified() const { return IsSpecified(34); }
  // The name is singular but the value is a list, read through GetItems. CodigoOrganizacao in slot
  // 14 is a lone string and is not derived from these entries.
  std::vector<::Dominio::ObjetosDeValor::WebService::Pedido::Organizacao *> Organizacao() const { return GetItems<::Dominio::ObjetosDeValor::WebService::Pedido::Organizacao>(35); }
  void SetOrganizacao(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Pedido::Organizacao>> value) { SetItemsFrom(35, std::move(value)); }
  bool Organizacao_Specified() const { return IsSpecified(35); }
  QString OrigemMercadoria() const { return GetString(36); }
  void SetOrigemMercadoria(const QString &value) { SetString(36, value); }
  bool OrigemMercadoria_Specified() const { return IsSpecified(36); }
  bool PalletFechado() const { return GetBoolean(37); }
  void SetPalletFechado(bool value) { SetBoolean(37, value); }
  bool PalletFechado_Specified() const { return IsSpecified(37); }
  TXSDecimal *PesoLiquidoUnitario() const { return GetDecimal(38); }
  void SetPesoLiquidoUnitario(std::unique_ptr<TXSDecimal> value) { SetDecimal(38, std::move(value)); }
  bool PesoLiquidoUnitario_Specified() const { return IsSpecified(38); }
  TXSDecimal *PesoTotalEmbalagem() const { return GetDecimal(39); }
  void SetPesoTotalEmbalagem(std::unique_ptr<TXSDecimal> value) { SetDecimal(39, std::move(value)); }
  bool PesoTotalEmbalagem_Specified() const { return IsSpecified(39); }
  TXSDecimal *PesoUnitario() const { return GetDecimal(40); }
  void SetPesoUnitario(std::unique_ptr<TXSDecimal> value) { SetDecimal(40, std::move(value)); }
  bool PesoUnitario_Specified() const { return IsSpecified(40); }
  // ProdutoDivisaoCapacidade is defined further down this file, so this line relies on an earlier
  // forward declaration. Keep that in place if the classes are reordered.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::ProdutoDivisaoCapacidade *> ProdutoDivisoesCapacidade() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::ProdutoDivisaoCapacidade>(41); }
  // Moves in the whole list of divisions. Nothing here compares their quantities with the
  // product's own Quantidade, so keeping the two in step is up to the caller.
  void SetProdutoDivisoesCapacidade(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::ProdutoDivisaoCapacidade>> value) { SetItemsFrom(41, std::move(value)); }
  bool ProdutoDivisoesCapacidade_Specified() const { return IsSpecified(41); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::Lote *> ProdutoLotes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::NFe::Lote>(42); }
  void SetProdutoLotes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::Lote>> value) { SetItemsFrom(42, std::move(value)); }
  bool ProdutoLotes_Specified() const { return IsSpecified(42); }
  // Not an alias of QuantidadePallet: this is slot 43 and that is slot 50, both decimal. Code that
  // reads one sees nothing of a value written to the other.
  TXSDecimal *QtdPalet() const { return GetDecimal(43); }
  void SetQtdPalet(std::unique_ptr<TXSDecimal> value) { SetDecimal(43, std::move(value)); }
  bool QtdPalet_Specified() const { return IsSpecified(43); }
  // A decimal, so fractional amounts are possible, while the box counts that follow, from
  // QuantidadeCaixa to QuantidadeCaixasVaziasPlanejadas, are ints. Copying this into one of those
  // would lose the fraction: 2.5 would become 2.
  TXSDecimal *Quantidade() const { return GetDecimal(44); }
  void SetQuantidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(44, std::move(value)); }
  bool Quantidade_Specified() const { return IsSpecified(44); }
  int QuantidadeCaixa() const { return GetInt(45); }
  void SetQuantidadeCaixa(int value) { SetInt(45, value); }
  bool QuantidadeCaixa_Specified() const { return IsSpecified(45); }
  // Easily confused with QuantidadePorCaixa in slot 52. Both are ints, so mixing up the two calls
  // compiles without complaint.
  int QuantidadeCaixaPorPallet() const { return GetInt(46); }
  void SetQuantidadeCaixaPorPallet(int value) { SetInt(46, value); }
  bool QuantidadeCaixaPorPallet_Specified() const { return IsSpecified(46); }
  int QuantidadeCaixasVazias() const { return GetInt(47); }
  void SetQuantidadeCaixasVazias(int value) { SetInt(47, value); }
  bool QuantidadeCaixasVazias_Specified() const { return IsSpecified(47); }
  int QuantidadeCaixasVaziasPlanejadas() const { return GetInt(48); }
  void SetQuantidadeCaixasVaziasPlanejadas(int value) { SetInt(48, value); }
  bool QuantidadeCaixasVaziasPlanejadas_Specified() const { return IsSpecified(48); }
  TXSDecimal *QuantidadeEmbalagem() const { return GetDecimal(49); }
  void SetQuantidadeEmbalagem(std::unique_ptr<TXSDecimal> value) { SetDecimal(49, std::move(value)); }
  bool QuantidadeEmbalagem_Specified() const { return IsSpecified(49); }
  TXSDecimal *QuantidadePallet() const { return GetDecimal(50); }
  void SetQuantidadePallet(std::unique_ptr<TXSDecimal> value) { SetDecimal(50, std::move(value)); }
  bool QuantidadePallet_Specified() const { return IsSpecified(50); }
  TXSDecimal *QuantidadePlanejada() const { return GetDecimal(51); }
  void SetQuantidadePlanejada(std::unique_ptr<TXSDecimal> value) { SetDecimal(51, std::move(value)); }
  bool QuantidadePlanejada_Specified() const { return IsSpecified(51); }
  int QuantidadePorCaixa() const { return GetInt(52); }
  void SetQuantidadePorCaixa(int value) { SetInt(52, value); }
  bool QuantidadePorCaixa_Specified() const { return IsSpecified(52); }
  QString Setor() const { return GetString(53); }
  void SetSetor(const QString &value) { SetString(53, value); }
  bool Setor_Specified() const { return IsSpecified(53); }
  QString SetorLogistica() const { return GetString(54); }
  void SetSetorLogistica(const QString &value) { SetString(54, value); }
  bool SetorLogistica_Specified() const { return IsSpecified(54); }
  QString SiglaModalidade() const { return GetString(55); }
  void SetSiglaModalidade(const QString &value) { SetString(55, value); }
  bool SiglaModalidade_Specified() const { return IsSpecified(55); }
  QString SiglaUnidade() const { return GetString(56); }
  void SetSiglaUnidade(const QString &value) { SetString(56, value); }
  bool SiglaUnidade_Specified() const { return IsSpecified(56); }
  // Text and not a number, so the class guarantees neither a unit nor that the value can be
  // parsed.
  QString TemperaturaTransporte() const { return GetString(57); }
  void SetTemperaturaTransporte(const QString &value) { SetString(57, value); }
  bool TemperaturaTransporte_Specified() const { return IsSpecified(57); }
  ::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem *TipoEmbalagem() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem>(58); }
  // TipoEmbalagem is the last class in this file, and its name is hidden here by the getter, so
  // this line needs both the earlier declaration and the qualified name.
  void SetTipoEmbalagem(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem> value) { SetContractFrom(58, std::move(value)); }
  bool TipoEmbalagem_Specified() const { return IsSpecified(58); }
  QString UnidadeMedida() const { return GetString(59); }
  void SetUnidadeMedida(const QString &value) { SetString(59, value); }
  bool UnidadeMedida_Specified() const { return IsSpecified(59); }
  TXSDecimal *ValorDesconto() const { return GetDecimal(60); }
  void SetValorDesconto(std::unique_ptr<TXSDecimal> value) { SetDecimal(60, std::move(value)); }
  bool ValorDesconto_Specified() const { return IsSpecified(60); }
  // Stored as given and never computed from the other members. With Quantidade 3 and ValorUnitario
  // 10, this slot does not become 30 by itself, and a later change to ValorDesconto does not
  // adjust it.
  TXSDecimal *ValorTotal() const { return GetDecimal(61); }
  void SetValorTotal(std::unique_ptr<TXSDecimal> value) { SetDecimal(61, std::move(value)); }
  bool ValorTotal_Specified() const { return IsSpecified(61); }
  TXSDecimal *ValorUnitario() const { return GetDecimal(62); }
  void SetValorUnitario(std::unique_ptr<TXSDecimal> value) { SetDecimal(62, std::move(value)); }
  bool ValorUnitario_Specified() const { return IsSpecified(62); }
};

// One entry of Produto's slot 41 list. Its numbering starts again at 0 and has nothing to do with
// Produto's: Quantidade is slot 4 here and slot 44 there.
class ProdutoDivisaoCapacidade : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new ProdutoDivisaoCapacidade; }
  ProdutoDivisaoCapacidade() : TRemotable(RemotableType) {}
  TXSDecimal *Capacidade() const { return GetDecimal(0); }
  void SetCapacidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(0, std::move(value)); }
  bool Capacidade_Specified() const { return IsSpecified(0); }
  // Together with Piso in slot 3 this gives the entry a place by column and floor. No check is
  // made that two entries of one list have different positions, or whether counting starts at 0 or
  // 1.
  int Coluna() const { return GetInt(1); }
  void SetColuna(int value) { SetInt(1, value); }
  bool Coluna_Specified() const { return IsSpecified(1); }
  QString Descricao() const { return GetString(2); }
  void SetDescricao(const QString &value) { SetString(2, value); }
  bool Descricao_Specified() const { return IsSpecified(2); }
  int Piso() const { return GetInt(3); }
  void SetPiso(int value) { SetInt(3, value); }
  bool Piso_Specified() const { return IsSpecified(3); }
  TXSDecimal *Quantidade() const { return GetDecimal(4); }
  void SetQuantidade(std::unique_ptr<TXSDecimal> value) { SetDecimal(4, std::move(value)); }
  bool Quantidade_Specified() const { return IsSpecified(4); }
  // Independent of Quantidade in slot 4; neither is filled from the other, and the two may differ.
  TXSDecimal *QuantidadePlanejada() const { return GetDecimal(5); }
  void SetQuantidadePlanejada(std::unique_ptr<TXSDecimal> value) { SetDecimal(5, std::move(value)); }
  bool QuantidadePlanejada_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida *UnidadeDeMedida() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida>(6); }
  // The class name equals the getter's, so it is qualified in full. Each division holds a unit
  // object of its own, so a list of four divisions in the same unit needs four UnidadeDeMedida
  // objects.
  void SetUnidadeDeMedida(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida> value) { SetContractFrom(6, std::move(value)); }
  bool UnidadeDeMedida_Specified() const { return IsSpecified(6); }
};

// Identifies a product line by text keys, not by nested objects: the product, load and order
// appear as strings in slots 1, 4 and 5. Amounts are decimals in slots 6 to 9, with the
// per-component split in slot 3.
class RateioFreteProduto : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RateioFreteProduto; }
  RateioFreteProduto() : TRemotable(RemotableType) {}
  QString ChaveNFe() const { return GetString(0); }
  void SetChaveNFe(const QString &value) { SetString(0, value); }
  bool ChaveNFe_Specified() const { return IsSpecified(0); }
  QString CodigoProduto() const { return GetString(1); }
  void SetCodigoProduto(const QString &value) { SetString(1, value); }
  bool CodigoProduto_Specified() const { return IsSpecified(1); }
  QString DescricaoProduto() const { return GetString(2); }
  void SetDescricaoProduto(const QString &value) { SetString(2, value); }
  bool DescricaoProduto_Specified() const { return IsSpecified(2); }
  // Each entry is a RateioFreteProdutoComponentes, defined just below; despite its plural name,
  // one object describes one component.
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProdutoComponentes *> ListaRateioComponentes() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProdutoComponentes>(3); }
  void SetListaRateioComponentes(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProdutoComponentes>> value) { SetItemsFrom(3, std::move(value)); }
  bool ListaRateioComponentes_Specified() const { return IsSpecified(3); }
  QString NumeroCarga() const { return GetString(4); }
  void SetNumeroCarga(const QString &value) { SetString(4, value); }
  bool NumeroCarga_Specified() const { return IsSpecified(4); }
  QString NumeroPedido() const { return GetString(5); }
  void SetNumeroPedido(const QString &value) { SetString(5, value); }
  bool NumeroPedido_Specified() const { return IsSpecified(5); }
  // The four amounts in slots 6 to 9 are stored side by side. No total is formed from the net
  // freight, ICMS and toll slots, nor from the component list, so a producer that changes one part
  // has to update the rest.
  TXSDecimal *ValorRateado() const { return GetDecimal(6); }
  void SetValorRateado(std::unique_ptr<TXSDecimal> value) { SetDecimal(6, std::move(value)); }
  bool ValorRateado_Specified() const { return IsSpecified(6); }
  TXSDecimal *ValorRateadoFreteLiquido() const { return GetDecimal(7); }
  void SetValorRateadoFreteLiquido(std::unique_ptr<TXSDecimal> value) { SetDecimal(7, std::move(value)); }
  bool ValorRateadoFreteLiquido_Specified() const { return IsSpecified(7); }
  TXSDecimal *ValorRateadoICMS() const { return GetDecimal(8); }
  void SetValorRateadoICMS(std::unique_ptr<TXSDecimal> value) { SetDecimal(8, std::move(value)); }
  bool ValorRateadoICMS_Specified() const { return IsSpecified(8); }
  TXSDecimal *ValorRateadoValePedagio() const { return GetDecimal(9); }
  void SetValorRateadoValePedagio(std::unique_ptr<TXSDecimal> value) { SetDecimal(9, std::move(value)); }
  bool ValorRateadoValePedagio_Specified() const { return IsSpecified(9); }
};

// Carries the code, description and amount of one component, with no key back to its product. That
// link exists only through membership in a RateioFreteProduto list, so keep the parent at hand
// when flattening the entries.
class RateioFreteProdutoComponentes : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new RateioFreteProdutoComponentes; }
  RateioFreteProdutoComponentes() : TRemotable(RemotableType) {}
  QString CodigoIntegracaoComponente() const { return GetString(0); }
  void SetCodigoIntegracaoComponente(const QString &value) { SetString(0, value); }
  bool CodigoIntegracaoComponente_Specified() const { return IsSpecified(0); }
  QString DescricaoComponente() const { return GetString(1); }
  void SetDescricaoComponente(const QString &value) { SetString(1, value); }
  bool DescricaoComponente_Specified() const { return IsSpecified(1); }
  TXSDecimal *ValorRateadoComponete() const { return GetDecimal(2); }
  // Takes over the decimal but does not touch the parent's ValorRateado, which has to be set
  // separately.
  void SetValorRateadoComponete(std::unique_ptr<TXSDecimal> value) { SetDecimal(2, std::move(value)); }
  bool ValorRateadoComponete_Specified() const { return IsSpecified(2); }
};

// Same two text slots as Deposito and MarcaProduto. Produto nests it in slot 58, apart from the
// numeric QuantidadeEmbalagem and PesoTotalEmbalagem, which are not tied to it.
class TipoEmbalagem : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new TipoEmbalagem; }
  TipoEmbalagem() : TRemotable(RemotableType) {}
  QString CodigoIntegracao() const { return GetString(0); }
  void SetCodigoIntegracao(const QString &value) { SetString(0, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(0); }
  QString Descricao() const { return GetString(1); }
  void SetDescricao(const QString &value) { SetString(1, value); }
  bool Descricao_Specified() const { return IsSpecified(1); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Produtos.h"
#include "Dominio.ObjetosDeValor.WebService.Pedido.h"
