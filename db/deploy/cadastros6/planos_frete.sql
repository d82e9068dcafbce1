-- How the carriers' freight invoices are paid, kept by the registers' keepers from the host: the
-- carriers' payment plans and their instalments (typed on "Transportadoras"; the clerks' role
-- only reads them), and, in "Configurações do Sistema", whether an incoming invoice of a freight
-- category is billed by its carrier's plan.
GRANT INSERT, UPDATE, DELETE ON kovra_ven.transp_parametros_regras, kovra_ven.transp_parametros_parcelas TO kovra_cadastro;
GRANT UPDATE (utiliza_fechamento_fin_frete) ON kovra.config_kovra TO kovra_cadastro;
