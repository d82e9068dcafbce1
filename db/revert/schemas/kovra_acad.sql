DROP TABLE IF EXISTS kovra_acad.serie CASCADE;
DROP TABLE IF EXISTS kovra_acad.pessoa CASCADE;
DROP TABLE IF EXISTS kovra_acad.matricula CASCADE;
DROP TABLE IF EXISTS kovra_acad.curso CASCADE;
