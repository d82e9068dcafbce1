CREATE TABLE kovra_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  numeric(10) PRIMARY KEY,
  id_layout_arquivo_exp_rec numeric(10) NOT NULL REFERENCES kovra_ven.layout_arquivo_exp_rec(id_layout_arquivo_exp_rec) ON DELETE CASCADE,
  campo                     varchar(60) NOT NULL,
  formato                   varchar(100),
  ordem                     numeric(4)
);
