DROP TABLE IF EXISTS kovra_man.ordem_servico CASCADE;
DROP TABLE IF EXISTS kovra_man.objeto_industria CASCADE;
