-- The rules as seguranca/documentos.sql made them: the new rows' triggers go, the NF-e asks
-- for its protocol again.
DROP TRIGGER IF EXISTS protege_documento_cte ON kovra_fis.cte_documento;
DROP TRIGGER IF EXISTS protege_item_nota_documento ON kovra_ven.item_saida_produto;
DROP TRIGGER IF EXISTS protege_carta_correcao ON kovra_nfe.nota_fiscal_cce;
DROP TRIGGER IF EXISTS protege_documento ON kovra_pec.frete_ctrc;
DROP FUNCTION IF EXISTS kovra.protege_documento_cte(), kovra.protege_item_nota_documento(), kovra.protege_carta_correcao(),
  kovra.protege_kovra_pec_frete_ctrc();
DELETE FROM kovra.documento_protegido WHERE tabela = 'kovra_pec.frete_ctrc';
DELETE FROM kovra.documento_autorizado WHERE tabela = 'kovra_pec.frete_ctrc';
UPDATE kovra.documento_autorizado SET protocolo = 'numero_protocolo' WHERE tabela = 'kovra_nfe.nota_fiscal';
DELETE FROM kovra.documento_protegido p USING kovra_nfe.nota_fiscal nf
 WHERE p.tabela = 'kovra_nfe.nota_fiscal' AND p.id = nf.id_nota_fiscal AND nullif(nf.numero_protocolo, '') IS NULL;
DROP TRIGGER protege_documento ON kovra_nfe.nota_fiscal;
SELECT kovra.gera_protecao_documento(d) FROM kovra.documento_autorizado d WHERE tabela = 'kovra_nfe.nota_fiscal';
-- the note's rule on its key columns only, as before (the routines stay; their earlier bodies are in git)
DROP TRIGGER protege_nota_documento ON kovra_mat.nota_saida;
CREATE TRIGGER protege_nota_documento BEFORE UPDATE OF id_nota_fiscal, sequencial_nota_saida OR DELETE
  ON kovra_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION kovra.protege_nota_documento(
    'sequencial_nota_saida', 'id_nota_fiscal');
