#pragma once
// The NFS-e key the municipality gave on its own portal when its reply lacked it,
// written into the document manager's own NFS-e table (alias "EdocNFSe").
// Settings, file "EdocNFSe.ini" of the program folder, section [EdocNFSe]: the
// connection ("SERVER NAME", "USER NAME", "PASSWORD") and "CodigoMunicipio", the
// installation's seven-digit municipality code.
#include "C_Filter.h"

class TDatabase;

class TF_eDocSetaChaveNFSe : public TFilter {
public:
  explicit TF_eDocSetaChaveNFSe(TComponent *AOwner);

  TEdit *edNFSe, *edChave;
  TLabel *lblExplicacao;

  void B_OKClick(TComponent *Sender) override;

private:
  TDatabase *conexao();
};
