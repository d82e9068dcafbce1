#include "U_Datamodule_Library.h"

#include <IniFiles.h>
#include <SysUtils.h>
#include <Workstation.h>

#include <QDir>
#include <QFileInfo>

TDataModule_Library *DataModule_Library = nullptr;

namespace {

// The application role as installed with the database; a deployment overrides both in
// its settings file. PostgreSQL roles take no password, so there the password is sent
// nowhere.
const char *const NomePapelPadrao = "KOVRA_USER";
const char *const SenhaPapelPadrao = "KVR7Q2XW9M4TB8NZ5HC3J6PLD1F0A";

struct EstiloGrade {
  const char *fonte;
  int tamanho;
  TFontStyles estilo;
  TColor fundo, texto;
};

// cxStyle1 to cxStyle23, in order: titles, rows, selections and footers of the grids.
const EstiloGrade EstilosGrade[] = {
    {"Verdana", 8, 0, clWindow, clWindowText},          {"Verdana", 8, fsBold, clWhite, clNavy},
    {"Verdana", 8, 0, RGB(235, 242, 252), clBlack},     {"Verdana", 8, 0, clWhite, clBlack},
    {"Verdana", 8, fsBold, RGB(49, 106, 197), clWhite}, {"Verdana", 8, 0, RGB(255, 255, 225), clBlack},
    {"Verdana", 8, fsBold, RGB(221, 230, 244), clNavy}, {"Verdana", 8, 0, RGB(240, 240, 240), clGray},
    {"Verdana", 8, fsBold, clBtnFace, clBlack},         {"Verdana", 8, 0, RGB(255, 230, 230), clMaroon},
    {"Verdana", 8, 0, RGB(230, 255, 230), clGreen},     {"Tahoma", 8, 0, clWindow, clWindowText},
    {"Tahoma", 8, fsBold, clBtnFace, clNavy},           {"Tahoma", 8, 0, RGB(235, 242, 252), clBlack},
    {"Tahoma", 8, 0, clHighlight, clHighlightText},     {"Tahoma", 8, fsBold, RGB(221, 230, 244), clBlack},
    {"Tahoma", 8, 0, RGB(255, 255, 225), clBlack},      {"Tahoma", 8, 0, RGB(255, 230, 230), clRed},
    {"Tahoma", 8, 0, RGB(230, 255, 230), clGreen},      {"Tahoma", 8, fsBold, clWhite, clMaroon},
    {"Tahoma", 8, 0, RGB(240, 240, 240), clGray},       {"Tahoma", 8, fsItalic, clWindow, clGray},
    {"Tahoma", 8, fsBold, RGB(49, 106, 197), clWhite},
};

}  // namespace

QString ConfiguracaoBanco(const QString &Nome) {
  QString padrao;
  if (Nome == QLatin1String("ROLE NAME")) padrao = QString::fromLatin1(NomePapelPadrao);
  if (Nome == QLatin1String("ROLE PASSWORD")) padrao = QString::fromLatin1(SenhaPapelPadrao);
  const QString arquivo = QDir(ProgramFolder()).filePath("kovra.ini");
  if (!QFileInfo::exists(arquivo)) return padrao;
  return TIniFile(arquivo).ReadString("Data_Base", Nome, padrao);
}

TDataModule_Library::TDataModule_Library(TComponent *AOwner) : TDataModule(AOwner) {
  SetName("DataModule_Library");
  OnCreate = [this](TComponent *Sender) { DataModuleCreate(Sender); };

  siLangDispatcher_Main = new TsiLangDispatcher(this);
  siLangDispatcher_Main->SetName("siLangDispatcher_Main");
  siLangDispatcher_Main->SetLangNames({"Portuguese", "Spanish", "English"});
  siLangDispatcher_Main->SetActiveLanguage(1);

  Database1 = new TDatabase(this);
  Database1->SetName("Database1");
  Database1->SetDatabaseName("Data_Base");
  Database1->SetDriverName("ORACLE");
  Database1->SetSessionName("Default");
  Database1->SetLoginPrompt(false);
  Database1->AfterConnect = [this](TDatabase *Sender) { Database1AfterConnect(Sender); };
  // The module's clock reads the company's wall clock, as the session's SYSDATE does (the
  // host's own copy of the framework puts the host's back when it is done).
  zonaAnterior = SetClockZone([db = Database1] { return db->SessionTimeZone(); });
  TDBStringList *params = Database1->Params();
  for (const char *linha :
       {"NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8", "LANGDRIVER=BLLT1PT0",
        "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1", "MAX ROWS=-1",
        "BATCH COUNT=200", "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=", "ENABLE BCD=FALSE",
        "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20", "BLOBS TO CACHE=6144", "BLOB SIZE=8192",
        "DEFAULT COMPANY=1"})
    params->Add(QString::fromLatin1(linha));
  for (const char *nome : {"SERVER NAME", "USER NAME", "PASSWORD"})
    params->Add(QString::fromLatin1(nome) + "=" + ConfiguracaoBanco(QString::fromLatin1(nome)));

  cxLocalizer = new TcxLocalizer(this);
  cxLocalizer->SetName("cxLocalizer");

  Main_StyleRepository = new TcxStyleRepository(this);
  Main_StyleRepository->SetName("Main_StyleRepository");
  int numero = 0;
  for (const EstiloGrade &e : EstilosGrade) {
    TcxStyle *style = Main_StyleRepository->CreateStyle(QString("cxStyle%1").arg(++numero));
    style->Font()->SetName(QString::fromLatin1(e.fonte));
    style->Font()->SetSize(e.tamanho);
    style->Font()->SetStyle(e.estilo);
    style->SetColor(e.fundo);
    style->SetTextColor(e.texto);
  }
}

TDataModule_Library::~TDataModule_Library() { SetClockZone(std::move(zonaAnterior)); }

void TDataModule_Library::DataModuleCreate(TComponent *) {
  const QString arquivo = QDir(ProgramFolder()).filePath("traducaodevexpress.ini");
  if (!QFileInfo::exists(arquivo)) return;
  cxLocalizer->LoadFromFile(arquivo);
  cxLocalizer->SetLanguageIndex(1);
  cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(TDatabase *Sender) { PreparaSessaoModulo(Sender); }

void PreparaSessaoModulo(TDatabase *Sender) {
  TQuery query(nullptr);
  query.SetDatabase(Sender);
  // The statement holds the role's password: it is never logged or shown (the
  // database layer reports errors without their statement).
  query.SQL()->Add("SET ROLE " + ConfiguracaoBanco("ROLE NAME") + " IDENTIFIED BY " +
                   ConfiguracaoBanco("ROLE PASSWORD"));
  query.ExecSQL();
  query.SQL()->Clear();
  query.SQL()->Add("BEGIN KOVRA.SET_NLS_PARAMETERS; END;");
  query.ExecSQL();
  query.SQL()->Clear();
  query.SQL()->Add("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;");
  query.ParamByName("empresa")->SetAsFloat(StrToFloatDef(Sender->Params()->Values("DEFAULT COMPANY"), 1));
  query.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  TQuery query(nullptr);
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;");
  query.ParamByName("empresa")->SetAsFloat(codigo_empresa);
  query.ExecSQL();
}

TDatabase *TDataModule_Library::ConexaoAuditoria() {
  if (!Database_Auditoria) {
    Database_Auditoria = new TDatabase(this);
    Database_Auditoria->SetName("Database_Auditoria");
    Database_Auditoria->SetDatabaseName("Data_Base_Auditoria");
  }
  if (!Database_Auditoria->Connected()) {
    Database1->CheckConnected();
    Database_Auditoria->CopyConnectionFrom(Database1->Handle());
    Database_Auditoria->Open();
  }
  return Database_Auditoria;
}

void TDataModule_Library::LiberaConexaoAuditoria() {
  if (Database_Auditoria) Database_Auditoria->Close();
}
