-- The demo's owner login keeps the host's registers.
GRANT kovra_cadastro TO kovra;
-- The demo's branch in Cuiabá pays its ICMS under a state registration of Mato Grosso.
UPDATE kovra_fis.empresa SET inscricao_estadual = '13204987654' WHERE codigo_empresa = 2 AND inscricao_estadual = '987654321';
