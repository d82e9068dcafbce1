#pragma once
// The volume count of the browser's notes, edited in its grid and saved by the record
// editor's base (post, apply, commit).
#include "C_DetailGrid2.h"

class TDBGrid;
class TDataSource;

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Faturada_Volumes(TComponent *AOwner);
  TDataSource *DataSource1;
  TDBGrid *DBGrid1;
  void FormShow(TComponent *Sender) override;
};
