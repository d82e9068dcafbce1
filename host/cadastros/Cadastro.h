#pragma once
// The host's registers (menu "&Cadastros"): the master rows the modules read and only the host
// lets a clerk make (customers, products, suppliers, materials, price tables, employees …). Each register is a description
// (its table, its list, its editor's fields, its checks and the documents that point at a
// row) from which one browser (TF_Cadastro, on the framework's browse form) and one
// editor (TF_Cadastro_Detalhe, on the framework's record form) are built.
//
// The editor saves through the browser's cached query inside one transaction: the fields'
// checks run before the row is written (a refusal names the field and takes the focus
// to it, nothing is written), and what the register keeps beside its own table (a
// customer's entity, its agent) is written in the same transaction. A new row takes its key
// only when it is saved (an abandoned "Novo" burns none). What the clerk types is checked
// against its column as he leaves the field (a number, its digits and decimals; a date, its
// year; a text, its length), once, naming the field. Deleting a row that a document points
// at is refused, naming the documents. Every save and delete is told in the main window's
// status line.
#include "C_DetailGrid2.h"
#include "C_EntryGrid2.h"

#include <functional>
#include <map>
#include <vector>

class HostSession;
class TDBGrid;

enum class TTipoCampo {
  Texto,
  Marca,   // a check box: 1 ticked, 0 not
  Opcoes,  // radio buttons: Opcoes the captions, Valores what each writes
  Lista,   // a list of another table's rows: ListaSql gives CODIGO and NOME
  Senha,   // a text typed hidden, never shown again: empty keeps what was saved
};

struct TCampoCadastro {
  QString Campo, Rotulo;
  int Largura = 200;
  TTipoCampo Tipo = TTipoCampo::Texto;
  QStringList Opcoes, Valores;
  QString ListaSql;
  QString Mascara;  // an edit mask
  bool Obrigatorio = false;
  // The value's check, of the row being saved: empty passes, else the clerk's message.
  // Run for a new row and for a row whose field changed (what another screen wrote before
  // stays until the clerk changes it).
  std::function<QString(TDataSet *Linha)> Verifica;
  // Fields whose change runs this one's check again (the state for a state registration).
  QStringList VerificaComMudancaDe;
};

// Documents that point at a row: Sql lists them (one text column) for :CHAVE, the row's key.
struct TReferencia {
  QString Documentos;  // "pedidos", "notas fiscais"
  QString Sql;
};

struct TDescricaoCadastro {
  QString Nome;      // the browser's object name ("F_Cadastro_Clientes"); the editor's adds "_Detalhe"
  QString Titulo;    // "Clientes"
  QString Singular;  // "o cliente": who a refusal speaks of
  QString Tabela;    // the table written
  QString Chave;     // its key column
  QString Sequencia; // the key of a new row from this sequence; without one, the highest key + 1
  // The key is one of the fields the clerk types (a CEP), or with Chave a second column of a
  // key of two (a price table's product): no key is made for a new row.
  bool ChaveDigitada = false;
  QString ChaveSegunda;
  // The register is the table's one row (the installation's configuration): no key, and no row
  // is made or deleted, only changed.
  bool LinhaUnica = false;
  // The table's rows are the installation's (one a company): changed here, never made or deleted.
  bool SoAltera = false;
  QString Sql;       // the browser's query (the table's columns and what it shows beside them)
  QStringList Gravadas;  // the columns the editor writes
  std::vector<std::tuple<QString, QString, int>> Colunas;  // the grid: field, caption, width
  std::vector<TCampoCadastro> Campos;
  std::vector<TReferencia> Referencias;
  // A new row's values beside its key.
  std::function<void(TDataSet *Linha)> Novo;
  // Before the checks: the typed values as the table keeps them (a plate in capitals).
  std::function<void(TDataSet *Linha)> Normaliza;
  // After the row is written, in its transaction: what the register keeps elsewhere.
  std::function<void(TDataSet *Linha)> Grava;
  // After the row is deleted, in its transaction.
  std::function<void(double Chave)> Exclui;
  // The row's entity (its ID_ENTIDADE) goes with it when nothing else points at it.
  bool ExcluiEntidade = false;
  // How the status line names a saved row ("78068-600"); without it, by its key.
  std::function<QString(TDataSet *Linha)> Identifica;
  // After the editor's controls are made: what a field's leaving fills (the CEP's lookup).
  std::function<void(class TF_Cadastro_Detalhe *Editor)> Prepara;
};

// What a column takes, as the database declares it.
struct TColuna {
  QString Tipo;  // "numeric", "timestamp without time zone", "character varying" …
  int Tamanho = 0, Precisao = 0, Escala = 0;
};

class TF_Cadastro_Detalhe;

class TF_Cadastro : public TF_EntryGrid2 {
public:
  TF_Cadastro(TComponent *AOwner, const TDescricaoCadastro &Descricao);
  const TDescricaoCadastro &Descricao;
  // Tells the clerk what a save or a delete did (the main window's status line).
  std::function<void(const QString &)> Avisa;
  // The register's table's columns as the database declares them, by name in capitals.
  std::map<QString, TColuna> Colunas;
  // How the clerk reads a row's name ("o fornecedor 12").
  QString Identificacao(TDataSet *Linha) const;
  // Refuses, naming the register, an action (Acao: "incluir") the login has no right (Direito:
  // "INSERT") of on the register's table.
  void ConfereDireito(const QString &Direito, const QString &Acao);
  TQuery *Q_Cadastro;
  TUpdateSQL *Upd_Cadastro;
  TDataSource *DS_Cadastro;
  TDBGrid *DBGrid1;
  TF_Cadastro_Detalhe *F_Detalhe = nullptr;

  // The documents that point at the current row, each kind with its first numbers ("pedidos
  // 5001, 5002 e mais 3"); empty when none.
  QStringList DocumentosDaLinha();

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
};

class TF_Cadastro_Detalhe : public TF_DetailGrid2 {
public:
  TF_Cadastro_Detalhe(TF_Cadastro *Lista);
  TF_Cadastro *Lista;
  // The editor's control of each field, in the description's order.
  std::vector<TWinControl *> Controles;
  QVariant ChaveExcluida;       // the key of the row being deleted
  double EntidadeExcluida = 0;  // and its entity, for a register whose entity goes with it

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  // The checks of the row being saved; a refusal aborts the save.
  void Verifica(TDataSet *Linha);
  // The control of a field (its name in the description).
  TWinControl *Controle(const QString &Campo) const;
  // Saves, then tells the clerk.
  void Grava() override;
};

// The register as a screen of the host, on the session's connection, modal; Avisa tells the
// clerk what each save did.
void AbreCadastro(HostSession &Session, const TDescricaoCadastro &Descricao,
                  const std::function<void(const QString &)> &Avisa = {});
// The session of the register being shown, for a check that asks the loaded modules (a print's
// name).
HostSession &SessaoDoCadastro();

// A value as the table keeps it (a text trimmed, or null).
QVariant TextoOuNulo(TDataSet *Linha, const QString &Campo);

// The registers.
const TDescricaoCadastro &CadastroClientes();
const TDescricaoCadastro &CadastroProdutos();
const TDescricaoCadastro &CadastroTransportadoras();
const TDescricaoCadastro &CadastroVeiculos();
const TDescricaoCadastro &CadastroRepresentantes();
const TDescricaoCadastro &CadastroCeps();
const TDescricaoCadastro &CadastroFornecedores();
const TDescricaoCadastro &CadastroAlmoxarifados();
const TDescricaoCadastro &CadastroMateriais();
const TDescricaoCadastro &CadastroTabelasPreco();
const TDescricaoCadastro &CadastroPrecos();
const TDescricaoCadastro &CadastroClassificacoesFiscais();
const TDescricaoCadastro &CadastroParametrosFiscais();
const TDescricaoCadastro &CadastroFuncionarios();
const TDescricaoCadastro &CadastroGruposIcms();
const TDescricaoCadastro &CadastroRegrasIcms();
const TDescricaoCadastro &CadastroRegrasImpostoEntrada();
const TDescricaoCadastro &CadastroConfiguracoes();
const TDescricaoCadastro &CadastroParametrosEmpresas();
const TDescricaoCadastro &CadastroCategoriasEntrada();
