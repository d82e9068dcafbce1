DROP TABLE IF EXISTS kovra_fro.tipo_frota CASCADE;
DROP TABLE IF EXISTS kovra_fro.tipo_despesa CASCADE;
DROP TABLE IF EXISTS kovra_fro.parametro_empresa CASCADE;
DROP TABLE IF EXISTS kovra_fro.ordem_servico CASCADE;
DROP TABLE IF EXISTS kovra_fro.marca CASCADE;
DROP TABLE IF EXISTS kovra_fro.equipamento CASCADE;
DROP TABLE IF EXISTS kovra_fro.proprietario CASCADE;
