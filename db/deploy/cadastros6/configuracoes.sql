-- The installation's configuration the host's "Configurações do Sistema" sets is kept by the
-- registers' keepers: only the start of the automatic entry-tax rules, no other column (the
-- configuration holds the services' secrets).
GRANT UPDATE (inicio_imposto_entrada_auto) ON kovra.config_kovra TO kovra_cadastro;
