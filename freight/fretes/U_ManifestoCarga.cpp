#include "U_ManifestoCarga.h"

#include "U_Fretes_CTRC.h"
#include "U_KOVRA.h"
#include "U_ManifestoCargaDetalhe.h"

TF_ManifestoCarga *F_ManifestoCarga = nullptr;

TF_ManifestoCarga::TF_ManifestoCarga(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_ManifestoCarga");
  SetCaption("Manifesto Carga");
  F_ManifestoCarga = this;
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KOVRA_FIS.EMPRESA\n"
                              " WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL");
  DS_Empresa = CriaFonteLeitura(this, "DS_Empresa", Q_Empresa);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, this, "DBLookupComboBox1");
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("RAZAO_SOCIAL");
  Q_ManifestoCarga = ConsultaNomeada(
      this, "Q_ManifestoCarga",
      "SELECT M.*, F.NUMERO_CTRC, F.VALOR_TOTAL, R.RAZAO_SOCIAL REMETENTE, D.RAZAO_SOCIAL DESTINATARIO\n"
      "  FROM KOVRA_PEC.MANIFESTO_CARGA M\n"
      "  LEFT JOIN KOVRA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)\n"
      " ORDER BY M.NUMERO_MANIFESTO");
  Q_ManifestoCarga->ParamByName("Geradas")->SetAsString("G");
  Q_ManifestoCarga->ParamByName("Impressos")->SetAsString("I");
  Q_ManifestoCarga->ParamByName("Cancelados")->SetAsString("C");
  Upd_ManifestoCarga = new TUpdateSQL(this);
  Upd_ManifestoCarga->SetName("Upd_ManifestoCarga");
  const QString colunas = "NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO, USUARIO_EMISSAO, USUARIO_CANCELAMENTO, "
                          "DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO, USUARIO_REEMISSAO, ID_FRETE_CTRC, CODIGO_EMPRESA";
  QStringList valores, atribuicoes;
  for (const QString &c : colunas.split(", ")) valores << ":" + c, atribuicoes << c + " = :" + c;
  Upd_ManifestoCarga->InsertSQL()->SetText("INSERT INTO KOVRA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, " + colunas +
                                           ", OBSERVACAO)\nVALUES (:ID_MANIFESTO_CARGA, " + valores.join(", ") +
                                           ", UPPER(:OBSERVACAO))");
  Upd_ManifestoCarga->ModifySQL()->SetText("UPDATE KOVRA_PEC.MANIFESTO_CARGA SET " + atribuicoes.join(", ") +
                                           ", OBSERVACAO = UPPER(:OBSERVACAO)\n WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA");
  Upd_ManifestoCarga->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA");
  Q_ManifestoCarga->SetCachedUpdates(true);
  Q_ManifestoCarga->SetUpdateObject(Upd_ManifestoCarga);
  DS_ManifestoCarga = new TDataSource(this);
  DS_ManifestoCarga->SetName("DS_ManifestoCarga");
  DS_ManifestoCarga->SetDataSet(Q_ManifestoCarga);
  Q_ManifestoCarga->AfterInsert = [this](TDataSet *d) { Q_ManifestoCargaAfterInsert(d); };
  Q_ManifestoCarga->BeforePost = [this](TDataSet *d) { Q_ManifestoCargaBeforePost(d); };
  Q_ManifestoCarga->BeforeOpen = [this](TDataSet *) {
    Q_ManifestoCarga->ParamByName("CODIGO_EMPRESA")->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
  };
}

TF_ManifestoCarga::~TF_ManifestoCarga() {
  if (F_ManifestoCarga == this) F_ManifestoCarga = nullptr;
}

void TF_ManifestoCarga::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_ManifestoCarga;
}

void TF_ManifestoCarga::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  F_ManifestoCargaDetalhe = CreateForm<TF_ManifestoCargaDetalhe>(this);
  F_ManifestoCargaDetalhe->NovoRegistro(Q_ManifestoCarga);
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(TDataSet *) {
  Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->SetAsFloat(RetornaProximoSequencial("KOVRA_PEC.SQ_MANIFESTO_CARGA"));
  if (frete == 1 && F_Fretes_CTRC)
    Q_ManifestoCarga->FieldByName("NUMERO_CTRC")->SetAsFloat(F_Fretes_CTRC->Q_Fretes->FieldByName("NUMERO_CTRC")->AsFloat());
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(TDataSet *) {
  if (Q_ManifestoCarga->State() != dsInsert || Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA")->IsNull()) return;
  Q_ManifestoCarga->FieldByName("SITUACAO")->SetAsString("G");
  Q_ManifestoCarga->FieldByName("CODIGO_EMPRESA")->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
  Q_ManifestoCarga->FieldByName("USUARIO_EMISSAO")->SetAsString(RetornaUsuario());
  // The proposed number is taken again under the numbering lock of this save's transaction.
  if (F_ManifestoCargaDetalhe &&
      Q_ManifestoCarga->FieldByName("NUMERO_MANIFESTO")->AsFloat() == F_ManifestoCargaDetalhe->NumeroProposto) {
    auto numero = NovaConsulta("SELECT KOVRA_PEC.PROXIMO_NUMERO_MANIFESTO() NUMERO FROM DUAL");
    numero->Open();
    Q_ManifestoCarga->FieldByName("NUMERO_MANIFESTO")->SetAsFloat(numero->FieldByName("NUMERO")->AsFloat());
  }
}
