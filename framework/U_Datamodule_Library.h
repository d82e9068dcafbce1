#pragma once
// The module's data module: the database every query names ("Data_Base"), the
// language switch, the DevExpress localizer and the grid styles.
#include <DBTables.h>
#include <Forms.h>
#include <cxClasses.h>
#include <siLang.h>

#include <QTimeZone>
#include <functional>

class TDataModule_Library : public TDataModule {
public:
  explicit TDataModule_Library(TComponent *AOwner);
  ~TDataModule_Library() override;

  TsiLangDispatcher *siLangDispatcher_Main;
  TDatabase *Database1;
  TcxLocalizer *cxLocalizer;
  TcxStyleRepository *Main_StyleRepository;

  void Database1AfterConnect(TDatabase *Sender);
  void DataModuleCreate(TComponent *Sender);
  void SetEmpresa(double codigo_empresa);

  // The connection on which the audit log writes its rows apart from the work in
  // progress on Database1: opened on first use with Database1's credentials, let go
  // whenever Database1 is bound to another connection.
  TDatabase *ConexaoAuditoria();
  void LiberaConexaoAuditoria();

private:
  TDatabase *Database_Auditoria = nullptr;
  std::function<QTimeZone()> zonaAnterior;  // the clock's zone before this module's
};

extern TDataModule_Library *DataModule_Library;

// The deployment settings of the module's database, read from "kovra.ini" in the
// host program's folder, section [Data_Base]: SERVER NAME, USER NAME and PASSWORD
// of the design-time connection, ROLE NAME and ROLE PASSWORD of the application role.
QString ConfiguracaoBanco(const QString &Nome);

// What every connection of the module runs once connected: the application role, the
// session's language settings and its company (the connection parameter DEFAULT COMPANY, 1
// when missing or not a number). A second connection opened apart runs it too.
void PreparaSessaoModulo(TDatabase *Conexao);
