UPDATE kovra_fis.empresa SET inscricao_estadual = '987654321' WHERE codigo_empresa = 2 AND inscricao_estadual = '13204987654';
DROP TABLE kovra_fis.ncm_oficial;
DROP FUNCTION kovra.segredo_gravado(varchar, numeric);
REVOKE EXECUTE ON FUNCTION kovra.cifra_segredo(text, text) FROM kovra_cadastro;
REVOKE UPDATE (inscricao_estadual) ON kovra_fis.empresa FROM kovra_cadastro;
REVOKE INSERT (codigo_empresa, serie_nfe), UPDATE (serie_nfe) ON kovra_ven.parametros FROM kovra_cadastro;
REVOKE INSERT, UPDATE ON kovra_nfe.parametros FROM kovra_cadastro;
REVOKE INSERT, UPDATE, DELETE
  ON kovra_mat.fornecedor, kovra_ven.tabela_preco, kovra_ven.item_preco, kovra_ven.tipo_tabela, kovra_rh.funcionario
  FROM kovra_cadastro;
