#include "uPersonalizacao.h"

#include <array>

namespace uPersonalizacao_impl {

// The customers each personalisation was made for, by cod_cliente from 1.
const std::array<const char*, 41> Clientes = {
    "Comercial Aurora",         "Distribuidora Bela Vista",  "Casa Ipê",
    "Metalúrgica Serra Azul",   "Materiais Rio Claro",       "Armazém Boa Safra",
    "Ferragens Central",        "Atacadão Vale Verde",       "Auto Peças Estrela",
    "Papelaria Horizonte",      "Madeireira Pinhal",         "Elétrica Luz Forte",
    "Agropecuária Campo Largo", "Tintas Arco-Íris",          "Construmais",
    "Mercantil Paraná",         "Casa das Ferramentas",      "Hidráulica Fonte Nova",
    "Moto Peças Veloz",         "Distribuidora Litoral",     "Loja Jardim",
    "Comercial Santa Rita",     "Vidraçaria Cristal",        "Pneus Rodovia",
    "Supermercado Primavera",   "Calçados Passo Firme",      "Contábil Fortaleza",
    "Informática Byte",         "Móveis Aconchego",          "Confecções Trama",
    "Farmácia Bem Estar",       "Embalagens Prática",        "Têxtil Fortes Norte",
    "Rações Bom Trato",         "Parafusos União",           "Iluminação Solar",
    "Cerâmica Terra Boa",       "Refrigeração Polar",        "Química Limpa",
    "Gráfica Impressão Viva",   "Distribuidora Sul Mineira",
};

}  // namespace uPersonalizacao_impl

QString NomePersonalizacao(int CodCliente) {
    using uPersonalizacao_impl::Clientes;
    if (CodCliente == 0) return QStringLiteral("Padrão");
    if (CodCliente < 1 || CodCliente > int(Clientes.size())) return {};
    return QString::fromUtf8(Clientes[size_t(CodCliente - 1)]);
}
