-- A company's sales parameters the registers' keepers set from the host's "Parâmetros de Vendas
-- das Empresas": whether the freight integration brings its CT-e into "Multi CTe" and whether an
-- order is cut to what the stock holds. A company's row is the installation's: changed, never
-- made or deleted there.
GRANT UPDATE (ativar_integracao_multi_cte, corte_automatico_pedido) ON kovra_ven.parametros TO kovra_cadastro;
