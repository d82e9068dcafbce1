#include "Cadastro.h"

#include "Biblioteca.h"
#include "Entidade.h"
#include "FrameworkDaSessao.h"
#include "Recusa.h"
#include "U_KOVRA.h"

#include <DBGrids.h>

namespace {

const QString MarcadoresSql = "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n";

bool Vazio(TField *Campo) { return Campo->IsNull() || Campo->AsString().trimmed().isEmpty(); }

}  // namespace

// ---------------------------------------------------------------- the browser

TF_Cadastro::TF_Cadastro(TComponent *AOwner, const TDescricaoCadastro &Descricao)
    : TF_EntryGrid2(AOwner), Descricao(Descricao) {
  SetName(Descricao.Nome);
  SetCaption(Descricao.Titulo);
  SetBounds(0, 0, 760, 480);
  B_Print->SetEnabled(true);  // the grid's listing
  Q_Cadastro = ConsultaNomeada(this, "Q_Cadastro", Descricao.Sql + MarcadoresSql + "ORDER BY 1");
  Upd_Cadastro = new TUpdateSQL(this);
  Upd_Cadastro->SetName("Upd_Cadastro");
  QStringList atribuicoes, parametros;
  for (const QString &c : Descricao.Gravadas) {
    atribuicoes << c + " = :" + c;
    parametros << ":" + c;
  }
  const QString onde = QString("\n WHERE %1 = :OLD_%1").arg(Descricao.Chave);
  Upd_Cadastro->InsertSQL()->SetText(QString("INSERT INTO %1 (%2)\nVALUES (%3)")
                                         .arg(Descricao.Tabela, Descricao.Gravadas.join(", "), parametros.join(", ")));
  Upd_Cadastro->ModifySQL()->SetText(QString("UPDATE %1 SET %2").arg(Descricao.Tabela, atribuicoes.join(", ")) + onde);
  Upd_Cadastro->DeleteSQL()->SetText(QString("DELETE FROM %1").arg(Descricao.Tabela) + onde);
  Q_Cadastro->SetCachedUpdates(true);
  Q_Cadastro->SetUpdateObject(Upd_Cadastro);
  DS_Cadastro = new TDataSource(this);
  DS_Cadastro->SetName("DS_Cadastro");
  DS_Cadastro->SetDataSet(Q_Cadastro);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Cadastro);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->BeginUpdate();
  for (const auto &[campo, titulo, largura] : Descricao.Colunas) DBGrid1->AddColumn(campo, titulo, largura);
  DBGrid1->EndUpdate();
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };

  Q_Cadastro->AfterInsert = [this](TDataSet *linha) {
    const QString chave = this->Descricao.Chave;
    const double proxima =
        !this->Descricao.Sequencia.isEmpty()
            ? RetornaProximoSequencial(this->Descricao.Sequencia)
            : AbreConsulta(QString("SELECT COALESCE(MAX(%1), 0) + 1 PROXIMA FROM %2").arg(chave, this->Descricao.Tabela))
                  ->FieldByName("PROXIMA")
                  ->AsFloat();
    linha->FieldByName(chave)->SetAsFloat(proxima);
    if (this->Descricao.Novo) this->Descricao.Novo(linha);
  };
  Q_Cadastro->BeforePost = [this](TDataSet *linha) {
    if (this->Descricao.Normaliza) this->Descricao.Normaliza(linha);
    F_Detalhe->Verifica(linha);
  };
}

void TF_Cadastro::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Cadastro;
  F_Detalhe = new TF_Cadastro_Detalhe(this);
  F_Detalhe->AfterConstruction();
}

void TF_Cadastro::FormShow(TComponent *Sender) {
  // the clerk's rights on this register are the ones the rights routines answer while it shows
  ExecutaComando("BEGIN KOVRA.PKG_KOVRA.SET_FORM(:FORM); END;", {{"FORM", Name()}});
  Grid = DBGrid1;
  TF_EntryGrid2::FormShow(Sender);
  SetActiveControl(DBGrid1);
}

void TF_Cadastro::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Detalhe) F_Detalhe->Free();
  F_Detalhe = nullptr;
}

void TF_Cadastro::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  F_Detalhe->NovoRegistro(Q_Cadastro);
}

void TF_Cadastro::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Cadastro->IsEmpty()) return;
  F_Detalhe->AlteraRegistro(Q_Cadastro);
}

QStringList TF_Cadastro::DocumentosDaLinha() {
  QStringList documentos;
  const double chave = Q_Cadastro->FieldByName(Descricao.Chave)->AsFloat();
  for (const TReferencia &r : Descricao.Referencias) {
    auto consulta = NovaConsulta(DataModule_Library->Database1, r.Sql);
    DefineParametro(consulta.get(), "CHAVE", chave);
    consulta->Open();
    QStringList numeros;
    int total = 0;
    for (; !consulta->Eof(); consulta->Next(), ++total)
      if (numeros.size() < 5) numeros << consulta->Fields(0)->AsString();
    if (total == 0) continue;
    QString lista = numeros.join(", ");
    if (total > numeros.size()) lista += QString(" e mais %1").arg(total - numeros.size());
    documentos << r.Documentos + " " + lista;
  }
  return documentos;
}

void TF_Cadastro::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Cadastro->IsEmpty()) return;
  const double chave = Q_Cadastro->FieldByName(Descricao.Chave)->AsFloat();
  const QStringList documentos = DocumentosDaLinha();
  if (!documentos.isEmpty())
    Recusa(QString("Não é possível excluir %1 %2: há documentos que o usam: %3.")
               .arg(Descricao.Singular)
               .arg(qint64(chave))
               .arg(documentos.join("; ")),
           mtError, DBGrid1);
  F_Detalhe->ChaveExcluida = chave;
  F_Detalhe->EntidadeExcluida = Descricao.ExcluiEntidade ? Q_Cadastro->FieldByName("ID_ENTIDADE")->AsFloat() : 0;
  F_Detalhe->ExcluiRegistro(Q_Cadastro);
}

// ---------------------------------------------------------------- the editor

TF_Cadastro_Detalhe::TF_Cadastro_Detalhe(TF_Cadastro *Lista) : TF_DetailGrid2(Lista), Lista(Lista) {
  const TDescricaoCadastro &d = Lista->Descricao;
  SetName(d.Nome + "_Detalhe");
  SetCaption(d.Titulo);
  // two columns of fields, each a caption over its control
  const int linhas = int(d.Campos.size() + 1) / 2;
  SetBounds(0, 0, 700, 90 + linhas * 48);
  auto *painel = CreateControl<TPanel>(this, this, "Panel_Campos");
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  for (size_t i = 0; i < d.Campos.size(); ++i) {
    const TCampoCadastro &c = d.Campos[i];
    const int x = i % 2 == 0 ? 12 : 352, y = 8 + int(i / 2) * 48;
    TWinControl *controle = nullptr;
    switch (c.Tipo) {
      case TTipoCampo::Texto: {
        CriaRotulo(this, painel, "Label_" + c.Campo, c.Rotulo, x, y, c.Largura);
        TDBEdit *edit = CriaEditDados(this, painel, "Edit_" + c.Campo, Lista->DS_Cadastro, c.Campo, x, y + 18, c.Largura);
        if (!c.Mascara.isEmpty()) edit->SetEditMask(c.Mascara);
        controle = edit;
        break;
      }
      case TTipoCampo::Marca: {
        auto *marca = CreateControl<TDBCheckBox>(this, painel, "Check_" + c.Campo);
        marca->SetCaption(c.Rotulo);
        marca->SetValueChecked("1");
        marca->SetValueUnchecked("0");
        marca->SetDataSource(Lista->DS_Cadastro);
        marca->SetDataField(c.Campo);
        marca->SetBounds(x, y + 18, c.Largura, 22);
        controle = marca;
        break;
      }
      case TTipoCampo::Opcoes: {
        auto *opcoes = CreateControl<TDBRadioGroup>(this, painel, "Radio_" + c.Campo);
        opcoes->SetCaption(c.Rotulo);
        opcoes->Items()->SetText(c.Opcoes.join('\n'));
        opcoes->SetValues(c.Valores);
        opcoes->SetColumns(int(c.Opcoes.size()));
        opcoes->SetDataSource(Lista->DS_Cadastro);
        opcoes->SetDataField(c.Campo);
        opcoes->SetBounds(x, y, c.Largura, 44);
        controle = opcoes;
        break;
      }
      case TTipoCampo::Lista: {
        CriaRotulo(this, painel, "Label_" + c.Campo, c.Rotulo, x, y, c.Largura);
        TQuery *itens = ConsultaNomeada(this, "Q_Lista_" + c.Campo, c.ListaSql);
        auto *fonte = new TDataSource(this);
        fonte->SetDataSet(itens);
        auto *lista = CreateControl<TDBLookupComboBox>(this, painel, "Lista_" + c.Campo);
        lista->SetListSource(fonte);
        lista->SetKeyField("CODIGO");
        lista->SetListField("NOME");
        lista->SetDataSource(Lista->DS_Cadastro);
        lista->SetDataField(c.Campo);
        lista->SetBounds(x, y + 18, c.Largura, 22);
        controle = lista;
        break;
      }
    }
    Controles.push_back(controle);
  }
  if (!Controles.empty()) FirstTabField = Controles.front();
}

void TF_Cadastro_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // what the register keeps beside its table, in the save's or the delete's transaction
  OnCommit = [this](int operacao) {
    const TDescricaoCadastro &d = Lista->Descricao;
    if (operacao == 0 && d.Grava) d.Grava(Lista->Q_Cadastro);
    if (operacao == 1 && d.Exclui) d.Exclui(ChaveExcluida);
    if (operacao == 1 && EntidadeExcluida > 0) ExcluiEntidadeSemUso(EntidadeExcluida);
  };
}

void TF_Cadastro_Detalhe::FormShow(TComponent *Sender) {
  // the lists as they stand now (an agent registered a moment ago among them)
  for (const TCampoCadastro &c : Lista->Descricao.Campos)
    if (c.Tipo == TTipoCampo::Lista) {
      auto *itens = static_cast<TQuery *>(FindComponent("Q_Lista_" + c.Campo));
      itens->Close();
      itens->Open();
    }
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Cadastro_Detalhe::Verifica(TDataSet *Linha) {
  const TDescricaoCadastro &d = Lista->Descricao;
  const bool novo = Linha->State() == dsInsert;
  const auto mudou = [Linha](const QString &campo) {
    TField *f = Linha->FieldByName(campo);
    return f->Value() != f->OldValue();
  };
  for (size_t i = 0; i < d.Campos.size(); ++i) {
    const TCampoCadastro &c = d.Campos[i];
    TField *campo = Linha->FieldByName(c.Campo);
    if (c.Obrigatorio && Vazio(campo)) Recusa(QString("Informe o campo %1.").arg(c.Rotulo), mtError, Controles[i]);
    if (!c.Verifica) continue;
    bool verifica = novo || mudou(c.Campo);
    for (const QString &outro : c.VerificaComMudancaDe) verifica = verifica || mudou(outro);
    if (!verifica) continue;
    if (const QString erro = c.Verifica(Linha); !erro.isEmpty()) Recusa(erro, mtError, Controles[i]);
  }
}

void AbreCadastro(HostSession &Session, const TDescricaoCadastro &Descricao) {
  FrameworkDaSessao framework(Session);
  auto *lista = new TF_Cadastro(Application, Descricao);
  lista->AfterConstruction();
  struct SemForm {  // the other screens read the clerk's general rights again
    ~SemForm() { ExecutaComando("BEGIN KOVRA.PKG_KOVRA.SET_FORM(NULL); END;"); }
  } semForm;
  ExibeFormulario(lista, true);
}
