-- What the Pelmora and Tovessas layouts read beyond the invoiced-notes browser: the service
-- items' product and unit, the ISS rows of a stand-alone note and its additional observations.
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_produto numeric(6);
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(3);
ALTER TABLE kovra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS peso numeric(15,3);
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(2000);
-- A stand-alone note's taxes hang on the note itself (its items are services, not products):
-- tax type 11 is the ISS, taxation type 1 the taxed one.
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10);
-- read by note at every opening of the note editor and after every tax summary
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON kovra_fis.tributacao_saida (sequencial_nota_saida);
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric(3);
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(1);
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10,2);
ALTER TABLE kovra_fis.tributacao_saida ADD COLUMN IF NOT EXISTS observacao varchar(400);
