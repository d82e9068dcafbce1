-- What the outbound-note layouts read beyond the invoiced-notes browser.
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS suframa varchar(20);
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS data_validade_suframa oracle.date;
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS valida_suframa numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.transportadora ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS imprime_frete_nota numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS percentual_base numeric(7,4) DEFAULT 0;
