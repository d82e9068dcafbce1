-- Service notes through the document manager: the approximate taxes a note may carry and the
-- rate the NFS-e conference report uses for a note without them.
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_aprox_tributos numeric(15,2);
ALTER TABLE kovra_nfe.parametros ADD COLUMN IF NOT EXISTS aliquota_aprox_tributos_nfse numeric(7,4) DEFAULT 17.59;
