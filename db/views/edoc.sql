-- The notes a company may see, with the issuer's tax number.
CREATE VIEW kovra_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, regexp_replace(e.cnpj, '[^0-9]', '', 'g') cnpj_emit,
         1::numeric visualizar
    FROM kovra_nfe.nota_fiscal nf JOIN kovra_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa;
