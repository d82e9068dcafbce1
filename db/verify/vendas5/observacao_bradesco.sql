-- fails (division by zero) while Bradesco's demo observation glues the abatement to the agent's code
\if :{?demo}
SELECT 1 / (position('<codigo agente> <valor abatimento>' IN observacao_boleto) > 0)::int
  FROM kovra_fin.banco WHERE codigo_banco = 237;
\else
SELECT 1;
\endif
