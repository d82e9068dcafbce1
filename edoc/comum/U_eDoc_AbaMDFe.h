#pragma once
// The MDF-e tab as both managers show it: the manifests' grid and the selection of the ticked
// manifests.
class TDataSet;
class TQuery;
class TcxGridDBTableView;

// The amounts' display formats of the manifests' query (an AfterOpen).
void FormatosMDFe(TDataSet *Manifestos);
// The manifests' grid filling the tab ("cxGridDBTVMDFe", over the source "DS_MDFe" of
// Manifestos, both owned by Dono); its columns: the tick, then model, kind, series, number, situation, mode, issuer kind,
// issuer, plate, issue date, load value, creator, documents, canceller, cancellation date and
// key (the manifest's and the issuer's ids hidden).
class TComponent;
class TDataSource;
class TWinControl;
TcxGridDBTableView *GradeMDFe(TComponent *Dono, TWinControl *Aba, TQuery *Manifestos, TDataSource *&Fonte);
// The ticked manifests on key list 1, then Selecionado (which reads that list) opened again.
TQuery *SelecaoMDFe(TcxGridDBTableView *Grade, TQuery *Selecionado);
