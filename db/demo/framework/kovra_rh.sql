-- Employees of the demo logins (Oracle's USER gives the login in upper case).
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, username, id_entidade, cte_permitir_faturar) VALUES
  (1, 'ANA PAULA FERREIRA', 'FATURISTA', 10, 0),
  (2, 'CARLOS EDUARDO MENDES', 'SUPERVISOR', 11, 1),
  (3, 'ADMINISTRADOR KOVRA', 'KOVRA', 12, 1);
