// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Enumerations.h"
#include "Forward.h"

namespace Dominio::ObjetosDeValor {

class Cliente : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Cliente; }
  Cliente() : TRemotable(RemotableType) {}
  QString Area() const { return GetString(0); }
  void SetArea(const QString &value) { SetString(0, value); }
  bool Area_Specified() const { return IsSpecified(0); }
  QString Bairro() const { return GetString(1); }
  void SetBairro(const QString &value) { SetString(1, value); }
  bool Bairro_Specified() const { return IsSpecified(1); }
  QString CEP() const { return GetString(2); }
  void SetCEP(const QString &value) { SetString(2, value); }
  bool CEP_Specified() const { return IsSpecified(2); }
  QString CPFCNPJ() const { return GetString(3); }
  void SetCPFCNPJ(const QString &value) { SetString(3, value); }
  bool CPFCNPJ_Specified() const { return IsSpecified(3); }
  QString Cidade() const { return GetString(4); }
  void SetCidade(const QString &value) { SetString(4, value); }
  bool Cidade_Specified() const { return IsSpecified(4); }
  QVariantList Cidades() const { return Field(5).ScalarItems; }
  void SetCidades(const QVariantList &value) { SetScalarItems(5, value); }
  bool Cidades_Specified() const { return IsSpecified(5); }
  QString ClassificacaoPessoaCor() const { return GetString(6); }
  void SetClassificacaoPessoaCor(const QString &value) { SetString(6, value); }
  bool ClassificacaoPessoaCor_Specified() const { return IsSpecified(6); }
  double Codigo() const { return GetDouble(7); }
  void SetCodigo(double value) { SetDouble(7, value); }
  bool Codigo_Specified() const { return IsSpecified(7); }
  int CodigoAtividade() const { return GetInt(8); }
  void SetCodigoAtividade(int value) { SetInt(8, value); }
  bool CodigoAtividade_Specified() const { return IsSpecified(8); }
  QString CodigoIntegracao() const { return GetString(9); }
  void SetCodigoIntegracao(const QString &value) { SetString(9, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(9); }
  int CodigoPais() const { return GetInt(10); }
  void SetCodigoPais(int value) { SetInt(10, value); }
  bool CodigoPais_Specified() const { return IsSpecified(10); }
  QString Complemento() const { return GetString(11); }
  void SetComplemento(const QString &value) { SetString(11, value); }
  bool Complemento_Specified() const { return IsSpecified(11); }
  QString DataCadastro() const { return GetString(12); }
  void SetDataCadastro(const QString &value) { SetString(12, value); }
  bool DataCadastro_Specified() const { return IsSpecified(12); }
  QString DescricaoAtividade() const { return GetString(13); }
  void SetDescricaoAtividade(const QString &value) { SetString(13, value); }
  bool DescricaoAtividade_Specified() const { return IsSpecified(13); }
  QString DescricaoPais() const { return GetString(14); }
  void SetDescricaoPais(const QString &value) { SetString(14, value); }
  bool DescricaoPais_Specified() const { return IsSpecified(14); }
  QString Emails() const { return GetString(15); }
  void SetEmails(const QString &value) { SetString(15, value); }
  bool Emails_Specified() const { return IsSpecified(15); }
  QString EmailsContador() const { return GetString(16); }
  void SetEmailsContador(const QString &value) { SetString(16, value); }
  bool EmailsContador_Specified() const { return IsSpecified(16); }
  QString EmailsContato() const { return GetString(17); }
  void SetEmailsContato(const QString &value) { SetString(17, value); }
  bool EmailsContato_Specified() const { return IsSpecified(17); }
  QString EmailsTransportador() const { return GetString(18); }
  void SetEmailsTransportador(const QString &value) { SetString(18, value); }
  bool EmailsTransportador_Specified() const { return IsSpecified(18); }
  QString Endereco() const { return GetString(19); }
  void SetEndereco(const QString &value) { SetString(19, value); }
  bool Endereco_Specified() const { return IsSpecified(19); }
  bool Exportacao() const { return GetBoolean(20); }
  void SetExportacao(bool value) { SetBoolean(20, value); }
  bool Exportacao_Specified() const { return IsSpecified(20); }
  QString IM() const { return GetString(21); }
  void SetIM(const QString &value) { SetString(21, value); }
  bool IM_Specified() const { return IsSpecified(21); }
  QString InscricaoSuframa() const { return GetString(22); }
  void SetInscricaoSuframa(const QString &value) { SetString(22, value); }
  bool InscricaoSuframa_Specified() const { return IsSpecified(22); }
  double Latitude() const { return GetDouble(23); }
  void SetLatitude(double value) { SetDouble(23, value); }
  bool Latitude_Specified() const { return IsSpecified(23); }
  int Localidade() const { return GetInt(24); }
  void SetLocalidade(int value) { SetInt(24, value); }
  bool Localidade_Specified() const { return IsSpecified(24); }
  double Longitude() const { return GetDouble(25); }
  void SetLongitude(double value) { SetDouble(25, value); }
  bool Longitude_Specified() const { return IsSpecified(25); }
  QString Nome() const { return GetString(26); }
  void SetNome(const QString &value) { SetString(26, value); }
  bool Nome_Specified() const { return IsSpecified(26); }
  QString NomeFantasia() const { return GetString(27); }
  void SetNomeFantasia(const QString &value) { SetString(27, value); }
  bool NomeFantasia_Specified() const { return IsSpecified(27); }
  QString Numero() const { return GetString(28); }
  void SetNumero(const QString &value) { SetString(28, value); }
  bool Numero_Specified() const { return IsSpecified(28); }
  QString NumeroDocumentoExportacao() const { return GetString(29); }
  void SetNumeroDocumentoExportacao(const QString &value) { SetString(29, value); }
  bool NumeroDocumentoExportacao_Specified() const { return IsSpecified(29); }
  bool PontoTransbordo() const { return GetBoolean(30); }
  void SetPontoTransbordo(bool value) { SetBoolean(30, value); }
  bool PontoTransbordo_Specified() const { return IsSpecified(30); }
  QString RGIE() const { return GetString(31); }
  void SetRGIE(const QString &value) { SetString(31, value); }
  bool RGIE_Specified() const { return IsSpecified(31); }
  int Raio() const { return GetInt(32); }
  void SetRaio(int value) { SetInt(32, value); }
  bool Raio_Specified() const { return IsSpecified(32); }
  QString RazaoSocial() const { return GetString(33); }
  void SetRazaoSocial(const QString &value) { SetString(33, value); }
  bool RazaoSocial_Specified() const { return IsSpecified(33); }
  bool SalvarEndereco() const { return GetBoolean(34); }
  void SetSalvarEndereco(bool value) { SetBoolean(34, value); }
  bool SalvarEndereco_Specified() const { return IsSpecified(34); }
  QString SiglaPais() const { return GetString(35); }
  void SetSiglaPais(const QString &value) { SetString(35, value); }
  bool SiglaPais_Specified() const { return IsSpecified(35); }
  bool StatusEmails() const { return GetBoolean(36); }
  void SetStatusEmails(bool value) { SetBoolean(36, value); }
  bool StatusEmails_Specified() const { return IsSpecified(36); }
  bool StatusEmailsContador() const { return GetBoolean(37); }
  void SetStatusEmailsContador(bool value) { SetBoolean(37, value); }
  bool StatusEmailsContador_Specified() const { return IsSpecified(37); }
  bool StatusEmailsContato() const { return GetBoolean(38); }
  void SetStatusEmailsContato(bool value) { SetBoolean(38, value); }
  bool StatusEmailsContato_Specified() const { return IsSpecified(38); }
  bool StatusEmailsTransportador() const { return GetBoolean(39); }
  void SetStatusEmailsTransportador(bool value) { SetBoolean(39, value); }
  bool StatusEmailsTransportador_Specified() const { return IsSpecified(39); }
  std::vector<::Dominio::ObjetosDeValor::Embarcador::Logistica::SubareaCliente *> Subareas() const { return GetItems<::Dominio::ObjetosDeValor::Embarcador::Logistica::SubareaCliente>(40); }
  void SetSubareas(std::vector<std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Logistica::SubareaCliente>> value) { SetItemsFrom(40, std::move(value)); }
  bool Subareas_Specified() const { return IsSpecified(40); }
  QString Telefone1() const { return GetString(41); }
  void SetTelefone1(const QString &value) { SetString(41, value); }
  bool Telefone1_Specified() const { return IsSpecified(41); }
  QString Telefone2() const { return GetString(42); }
  void SetTelefone2(const QString &value) { SetString(42, value); }
  bool Telefone2_Specified() const { return IsSpecified(42); }
  QString Tipo() const { return GetString(43); }
  void SetTipo(const QString &value) { SetString(43, value); }
  bool Tipo_Specified() const { return IsSpecified(43); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea TipoArea() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea(GetEnum(44)); }
  void SetTipoArea(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea value) { SetEnum(44, int(value)); }
  bool TipoArea_Specified() const { return IsSpecified(44); }
  QString UF() const { return GetString(45); }
  void SetUF(const QString &value) { SetString(45, value); }
  bool UF_Specified() const { return IsSpecified(45); }
};

class Empresa : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Empresa; }
  Empresa() : TRemotable(RemotableType) {}
  QString ANTT() const { return GetString(0); }
  void SetANTT(const QString &value) { SetString(0, value); }
  bool ANTT_Specified() const { return IsSpecified(0); }
  QString Bairro() const { return GetString(1); }
  void SetBairro(const QString &value) { SetString(1, value); }
  bool Bairro_Specified() const { return IsSpecified(1); }
  QString CEP() const { return GetString(2); }
  void SetCEP(const QString &value) { SetString(2, value); }
  bool CEP_Specified() const { return IsSpecified(2); }
  QString CNAE() const { return GetString(3); }
  void SetCNAE(const QString &value) { SetString(3, value); }
  bool CNAE_Specified() const { return IsSpecified(3); }
  QString CNPJ() const { return GetString(4); }
  void SetCNPJ(const QString &value) { SetString(4, value); }
  bool CNPJ_Specified() const { return IsSpecified(4); }
  int CodigoIBGECidade() const { return GetInt(5); }
  void SetCodigoIBGECidade(int value) { SetInt(5, value); }
  bool CodigoIBGECidade_Specified() const { return IsSpecified(5); }
  QString CodigoIntegracao() const { return GetString(6); }
  void SetCodigoIntegracao(const QString &value) { SetString(6, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(6); }
  QString Complemento() const { return GetString(7); }
  void SetComplemento(const QString &value) { SetString(7, value); }
  bool Complemento_Specified() const { return IsSpecified(7); }
  QString Contato() const { return GetString(8); }
  void SetContato(const QString &value) { SetString(8, value); }
  bool Contato_Specified() const { return IsSpecified(8); }
  QString DataEmissaoANTT() const { return GetString(9); }
  void SetDataEmissaoANTT(const QString &value) { SetString(9, value); }
  bool DataEmissaoANTT_Specified() const { return IsSpecified(9); }
  QString DataFinalCertificado() const { return GetString(10); }
  void SetDataFinalCertificado(const QString &value) { SetString(10, value); }
  bool DataFinalCertificado_Specified() const { return IsSpecified(10); }
  QString DataInicialCertificado() const { return GetString(11); }
  void SetDataInicialCertificado(const QString &value) { SetString(11, value); }
  bool DataInicialCertificado_Specified() const { return IsSpecified(11); }
  QString DataValidadeANTT() const { return GetString(12); }
  void SetDataValidadeANTT(const QString &value) { SetString(12, value); }
  bool DataValidadeANTT_Specified() const { return IsSpecified(12); }
  QString Email() const { return GetString(13); }
  void SetEmail(const QString &value) { SetString(13, value); }
  bool Email_Specified() const { return IsSpecified(13); }
  QString EmailAdministrativo() const { return GetString(14); }
  void SetEmailAdministrativo(const QString &value) { SetString(14, value); }
  bool EmailAdministrativo_Specified() const { return IsSpecified(14); }
  QString EmailContador() const { return GetString(15); }
  void SetEmailContador(const QString &value) { SetString(15, value); }
  bool EmailContador_Specified() const { return IsSpecified(15); }
  QString Endereco() const { return GetString(16); }
  void SetEndereco(const QString &value) { SetString(16, value); }
  bool Endereco_Specified() const { return IsSpecified(16); }
  QString Fax() const { return GetString(17); }
  void SetFax(const QString &value) { SetString(17, value); }
  bool Fax_Specified() const { return IsSpecified(17); }
  QString InscricaoEstadual() const { return GetString(18); }
  void SetInscricaoEstadual(const QString &value) { SetString(18, value); }
  bool InscricaoEstadual_Specified() const { return IsSpecified(18); }
  QString Inscricao_ST() const { return GetString(19); }
  void SetInscricao_ST(const QString &value) { SetString(19, value); }
  bool Inscricao_ST_Specified() const { return IsSpecified(19); }
  QString NomeContador() const { return GetString(20); }
  void SetNomeContador(const QString &value) { SetString(20, value); }
  bool NomeContador_Specified() const { return IsSpecified(20); }
  QString NomeFantasia() const { return GetString(21); }
  void SetNomeFantasia(const QString &value) { SetString(21, value); }
  bool NomeFantasia_Specified() const { return IsSpecified(21); }
  QString Numero() const { return GetString(22); }
  void SetNumero(const QString &value) { SetString(22, value); }
  bool Numero_Specified() const { return IsSpecified(22); }
  bool OptanteSimplesNacional() const { return GetBoolean(23); }
  void SetOptanteSimplesNacional(bool value) { SetBoolean(23, value); }
  bool OptanteSimplesNacional_Specified() const { return IsSpecified(23); }
  QString RazaoSocial() const { return GetString(24); }
  void SetRazaoSocial(const QString &value) { SetString(24, value); }
  bool RazaoSocial_Specified() const { return IsSpecified(24); }
  QString Responsavel() const { return GetString(25); }
  void SetResponsavel(const QString &value) { SetString(25, value); }
  bool Responsavel_Specified() const { return IsSpecified(25); }
  QString SenhaCertificado() const { return GetString(26); }
  void SetSenhaCertificado(const QString &value) { SetString(26, value); }
  bool SenhaCertificado_Specified() const { return IsSpecified(26); }
  QString SerieCertificado() const { return GetString(27); }
  void SetSerieCertificado(const QString &value) { SetString(27, value); }
  bool SerieCertificado_Specified() const { return IsSpecified(27); }
  QString Status() const { return GetString(28); }
  void SetStatus(const QString &value) { SetString(28, value); }
  bool Status_Specified() const { return IsSpecified(28); }
  bool StatusEmail() const { return GetBoolean(29); }
  void SetStatusEmail(bool value) { SetBoolean(29, value); }
  bool StatusEmail_Specified() const { return IsSpecified(29); }
  bool StatusEmailAdministrativo() const { return GetBoolean(30); }
  void SetStatusEmailAdministrativo(bool value) { SetBoolean(30, value); }
  bool StatusEmailAdministrativo_Specified() const { return IsSpecified(30); }
  bool StatusEmailContador() const { return GetBoolean(31); }
  void SetStatusEmailContador(bool value) { SetBoolean(31, value); }
  bool StatusEmailContador_Specified() const { return IsSpecified(31); }
  QString Suframa() const { return GetString(32); }
  void SetSuframa(const QString &value) { SetString(32, value); }
  bool Suframa_Specified() const { return IsSpecified(32); }
  QString Telefone() const { return GetString(33); }
  void SetTelefone(const QString &value) { SetString(33, value); }
  bool Telefone_Specified() const { return IsSpecified(33); }
  QString TelefoneContador() const { return GetString(34); }
  void SetTelefoneContador(const QString &value) { SetString(34, value); }
  bool TelefoneContador_Specified() const { return IsSpecified(34); }
  QString TelefoneContato() const { return GetString(35); }
  void SetTelefoneContato(const QString &value) { SetString(35, value); }
  bool TelefoneContato_Specified() const { return IsSpecified(35); }
  ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS() const { return ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS(GetEnum(36)); }
  void SetTipoInclusaoPedagioBaseCalculoICMS(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS value) { SetEnum(36, int(value)); }
  bool TipoInclusaoPedagioBaseCalculoICMS_Specified() const { return IsSpecified(36); }
};

class Filial : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Filial; }
  Filial() : TRemotable(RemotableType) {}
  QString CNPJ() const { return GetString(0); }
  void SetCNPJ(const QString &value) { SetString(0, value); }
  bool CNPJ_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  QString NomeFantasia() const { return GetString(2); }
  void SetNomeFantasia(const QString &value) { SetString(2, value); }
  bool NomeFantasia_Specified() const { return IsSpecified(2); }
  QString RazaoSocial() const { return GetString(3); }
  void SetRazaoSocial(const QString &value) { SetString(3, value); }
  bool RazaoSocial_Specified() const { return IsSpecified(3); }
};

class Localidade : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Localidade; }
  Localidade() : TRemotable(RemotableType) {}
  bool Atualizar() const { return GetBoolean(0); }
  void SetAtualizar(bool value) { SetBoolean(0, value); }
  bool Atualizar_Specified() const { return IsSpecified(0); }
  int Codigo() const { return GetInt(1); }
  void SetCodigo(int value) { SetInt(1, value); }
  bool Codigo_Specified() const { return IsSpecified(1); }
  QString CodigoDocumento() const { return GetString(2); }
  void SetCodigoDocumento(const QString &value) { SetString(2, value); }
  bool CodigoDocumento_Specified() const { return IsSpecified(2); }
  QString CodigoIntegracao() const { return GetString(3); }
  void SetCodigoIntegracao(const QString &value) { SetString(3, value); }
  bool CodigoIntegracao_Specified() const { return IsSpecified(3); }
  QString Descricao() const { return GetString(4); }
  void SetDescricao(const QString &value) { SetString(4, value); }
  bool Descricao_Specified() const { return IsSpecified(4); }
  int IBGE() const { return GetInt(5); }
  void SetIBGE(int value) { SetInt(5, value); }
  bool IBGE_Specified() const { return IsSpecified(5); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais *Pais() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais>(6); }
  void SetPais(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais> value) { SetContractFrom(6, std::move(value)); }
  bool Pais_Specified() const { return IsSpecified(6); }
  ::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao *Regiao() const { return GetContractAs<::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao>(7); }
  void SetRegiao(std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao> value) { SetContractFrom(7, std::move(value)); }
  bool Regiao_Specified() const { return IsSpecified(7); }
  QString SiglaUF() const { return GetString(8); }
  void SetSiglaUF(const QString &value) { SetString(8, value); }
  bool SiglaUF_Specified() const { return IsSpecified(8); }
};

class Motorista : public TRemotable {
public:
  static const TRemotableClassDef RemotableType;
  static TRemotable *Create() { return new Motorista; }
  Motorista() : TRemotable(RemotableType) {}
  bool Ativo() const { return GetBoolean(0); }
  void SetAtivo(bool value) { SetBoolean(0, value); }
  bool Ativo_Specified() const { return IsSpecified(0); }
  QString CPF() const { return GetString(1); }
  void SetCPF(const QString &value) { SetString(1, value); }
  bool CPF_Specified() const { return IsSpecified(1); }
  int Codigo() const { return GetInt(2); }
  void SetCodigo(int value) { SetInt(2, value); }
  bool Codigo_Specified() const { return IsSpecified(2); }
  bool Excluir() const { return GetBoolean(3); }
  void SetExcluir(bool value) { SetBoolean(3, value); }
  bool Excluir_Specified() const { return IsSpecified(3); }
  QString Nome() const { return GetString(4); }
  void SetNome(const QString &value) { SetString(4, value); }
  bool Nome_Specified() const { return IsSpecified(4); }
};

}  // namespace

#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.Embarcador.Logistica.h"
