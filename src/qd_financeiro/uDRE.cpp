#include "uDRE.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

#include <QList>

namespace uDRE_impl {

// How a line gets its value: a role's movement, the sum of its members, or
// a result of lines already computed.
enum class TModo { Especie, Grupo, Resultado };

struct TDefLinha {
    int Ordem;
    const char* Descricao;
    const char* TipoConta;
    TModo Modo;
    const char* UID;           // Especie
    QList<int> Membros;        // Grupo: members; Resultado: lines added (+) or subtracted (-)
};

// Lines 30 and 32 are roles outside any group: they carry no share.
const QList<TDefLinha>& Definicoes() {
    static const QList<TDefLinha> d = {
        {1, "Receita Operacional Bruta", "GR", TModo::Grupo, nullptr, {2, 3, 4}},
        {2, "Receita de Venda de Produtos", "", TModo::Especie, "{8977721F-E338-4F9E-8A60-ED8DB393C844}", {}},
        {3, "Receita de Venda de Mercadorias", "", TModo::Especie, "{5B7CCE1B-16D6-4CCF-ABC7-16ADC0FBBE4A}", {}},
        {4, "Receita de Venda de Serviços", "", TModo::Especie, "{B8AA9669-120C-44B0-9B39-F808BF1A3433}", {}},
        {5, "(-) Deduções da Receita Bruta", "GD", TModo::Grupo, nullptr, {6, 7, 8}},
        {6, "Devoluções de vendas", "", TModo::Especie, "{381B05DE-E177-4DC9-A290-F34C823DA63C}", {}},
        {7, "Descontos sobre vendas", "", TModo::Especie, "{F738F3FC-C9A0-41CD-BA47-F204F40FFBAD}", {}},
        {8, "Impostos sobre vendas", "", TModo::Especie, "{F01E9F47-48EC-47BD-BBB8-CDFF962C3856}", {}},
        {9, "= RECEITA OPERACIONAL LÍQUIDA", "GR", TModo::Resultado, nullptr, {1, -5}},
        {10, "(-) Custos das Vendas", "GD", TModo::Grupo, nullptr, {11, 12, 13}},
        {11, "Custo dos Produtos Vendidos", "", TModo::Especie, "{757E414E-EDCC-4F3C-BF22-BA53C65FCF42}", {}},
        {12, "Custo das Mercadorias Vendidas", "", TModo::Especie, "{CF49F3C0-F9D5-431B-B947-AB31C76A55EC}", {}},
        {13, "Custo dos Serviços Prestados", "", TModo::Especie, "{32CAEBCA-99BB-4A62-A013-B3BC07764CCC}", {}},
        {14, "= RESULTADO OPERACIONAL BRUTO", "GR", TModo::Resultado, nullptr, {9, -10}},
        {15, "(-) Despesas Operacionais", "GD", TModo::Grupo, nullptr, {16, 17, 18}},
        {16, "Despesas com vendas", "", TModo::Especie, "{9C8DD302-7822-463B-952A-5BF959F8E467}", {}},
        {17, "Despesas Gerais e Administrativas", "", TModo::Especie, "{5F88F21F-F340-47B0-BE63-43140B41459C}", {}},
        {18, "Outras despesas operacionais", "", TModo::Especie, "{1FB593AA-4A95-40E9-A1CD-B8BEA8348312}", {}},
        {19, "(-) Despesas Financeiras Líquidas", "GD", TModo::Grupo, nullptr, {20, 21}},
        {20, "Despesas Financeiras", "", TModo::Especie, "{CAC69C46-36D9-477A-9671-59526001A656}", {}},
        {21, "(-) Receitas Financeiras", "GD", TModo::Especie, "{EB2CE1DD-E7A8-45E9-B9DF-D3CC96CA112C}", {}},
        {22, "= RESULTADO OPERACIONAL", "GR", TModo::Resultado, nullptr, {14, -15, -19}},
        {23, "Receitas e Despesas Não Operacionais", "GC", TModo::Grupo, nullptr, {24, 25}},
        {24, "Receitas não operacionais", "", TModo::Especie, "{6A7664AF-41F7-4F58-B67D-3E493FA36C1C}", {}},
        {25, "(-) Despesas não operacionais", "GD", TModo::Especie, "{CB9DC4A6-EC89-4687-8A48-F006C779BECB}", {}},
        {26, "Outras Receitas e Despesas", "GR", TModo::Grupo, nullptr, {27, 28}},
        {27, "Venda de Bens e Direitos do Ativo Não Circulante", "", TModo::Especie,
         "{FD75F4E6-778F-4C4E-A774-28388433AC78}", {}},
        {28, "(-) Custo da Venda de Bens e Direitos do Ativo Não Circulante", "GD", TModo::Especie,
         "{7C16F72F-7FCE-4A77-B922-2EA87F7474FA}", {}},
        {29, "= RESULTADO OPERACIONAL ANTES DO IMPOSTO DE RENDA E DA CONTRIBUIÇÃO SOCIAL E SOBRE O LUCRO", "GR",
         TModo::Resultado, nullptr, {22, 23, 26}},
        {30, "(-) Provisão para Imposto de Renda e Contribuição Social sobre o Lucro", "GD", TModo::Especie,
         "{3A12F3B7-9CE8-4195-A539-54E3D7FA1233}", {}},
        {31, "Resultado Antes de Impostos e Participações", "GR", TModo::Resultado, nullptr, {29, -30}},
        {32, "(-) Participações, Contribuições e afins", "GD", TModo::Especie, "{DEB5E772-C535-4189-831D-BCFDF4CF75C1}",
         {}},
        {33, "= RESULTADO LÍQUIDO", "GR", TModo::Resultado, nullptr, {31, -32}},
    };
    return d;
}

}  // namespace uDRE_impl

using namespace uDRE_impl;

TDRE::TDRE() {
    for (const TDefLinha& d : Definicoes()) {
        TLinhaDRE& l = FLinhas[size_t(d.Ordem - 1)];
        l.Ordem = d.Ordem;
        l.Descricao = QString::fromUtf8(d.Descricao);
        l.TipoConta = QString::fromLatin1(d.TipoConta);
        if (d.UID) l.UID = QString::fromLatin1(d.UID);
    }
}

// The opening is the balance at the end of the day before the start: the
// balance procedure counts a posting on the day asked, so the balance "at
// the start" would leave the first day's postings out of the movement.
Currency TDRE::ObterValorEspecie(int EmpresaID, const QString& UID, TDateTime DataIni, TDateTime DataFim) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select (select saldo from sp_get_saldo_conta(:empresa_id, c.row_id, :data_fim)) - "
        "(select saldo from sp_get_saldo_conta(:empresa_id, c.row_id, :data_ini)) from contas_contabeis c "
        "where c.uid = :uid"));
    q->ParamByName(QStringLiteral("empresa_id")).SetAsInteger(EmpresaID);
    q->ParamByName(QStringLiteral("data_ini")).SetAsDate(DateOf(DataIni) - 1);
    q->ParamByName(QStringLiteral("data_fim")).SetAsDate(DateOf(DataFim));
    q->ParamByName(QStringLiteral("uid")).SetAsString(UID);
    q->Open();
    if (q->Eof())
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Não há conta contábil configurada com o CICC: %s "), {UID}));
    const QVariant v = q->Fields()[0].AsVariant();
    return VarIsNull(v) ? Currency() : Currency(v.toDouble());
}

void TDRE::ExigirLancamentos(TDateTime Inicio, TDateTime Fim) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select first 1 1 from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id) "
        "where l.codempresa = :empresa and t.dt_ocorrencia between :inicio and :fim"));
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
    q->ParamByName(QStringLiteral("inicio")).SetAsDateTime(StartOfTheDay(Inicio));
    q->ParamByName(QStringLiteral("fim")).SetAsDateTime(EndOfTheDay(Fim));
    q->Open();
    if (q->Eof()) throw uAppCore::EValidationError(QString::fromUtf8("Não há lançamentos contábeis nesse período"));
}

std::vector<double> TDRE::Partilhar(Currency Grupo, const std::vector<Currency>& Membros) {
    std::vector<double> partes(Membros.size(), 0.0);
    if (Grupo == Currency()) return partes;  // no share of nothing
    double resto = 100;
    for (size_t i = 0; i < Membros.size(); ++i) {
        if (!(Membros[i] > Currency())) continue;
        if (i + 1 == Membros.size()) {
            partes[i] = resto;
        } else {
            partes[i] = RoundTo(Membros[i].ToDouble() / Grupo.ToDouble() * 100, -2);
            resto -= partes[i];
        }
    }
    return partes;
}

QString TDRE::TextoPercentual(const TLinhaDRE& Linha) {
    if (Linha.Percentual == 100) return QStringLiteral("(100%)");
    if (std::abs(Linha.Percentual) < 0.0001) return QStringLiteral("(0%)");
    return QStringLiteral("(") + FormatFloat(QStringLiteral(",0.00"), Linha.Percentual) + QStringLiteral("%)");
}

void TDRE::Gerar(TDateTime DataIni, TDateTime DataFim) {
    if (DateOf(DataIni) > DateOf(DataFim)) throw uAppCore::EValidationError(QString::fromUtf8("Período inválido"));
    const int empresa = CodigoEmpresaAtual().trimmed().toInt();
    std::array<TLinhaDRE, 33> linhas = FLinhas;
    auto valor = [&linhas](int Ordem) -> Currency& { return linhas[size_t(std::abs(Ordem) - 1)].Valor; };
    // Members come before their group in the table's walk: roles first.
    for (const TDefLinha& d : Definicoes())
        if (d.Modo == TModo::Especie) valor(d.Ordem) = ObterValorEspecie(empresa, linhas[size_t(d.Ordem - 1)].UID, DataIni, DataFim);
    // A role without its account says so first: posting would not mend it.
    ExigirLancamentos(DataIni, DataFim);
    for (const TDefLinha& d : Definicoes()) {
        TLinhaDRE& l = linhas[size_t(d.Ordem - 1)];
        if (d.Modo == TModo::Grupo) {
            Currency soma;
            std::vector<Currency> membros;
            for (int m : d.Membros) {
                soma += valor(m);
                membros.push_back(valor(m));
            }
            l.Valor = soma;
            l.Percentual = 100;
            l.TemPercentual = true;
            const std::vector<double> partes = Partilhar(soma, membros);
            for (size_t i = 0; i < partes.size(); ++i) {
                TLinhaDRE& membro = linhas[size_t(d.Membros[int(i)] - 1)];
                membro.Percentual = partes[i];
                membro.TemPercentual = true;
            }
        } else if (d.Modo == TModo::Resultado) {
            Currency r;
            for (int m : d.Membros) r = m < 0 ? r - valor(m) : r + valor(m);
            l.Valor = r;
        }
    }
    TLinhaDRE& final = linhas[32];
    if (final.Valor > Currency())
        final.Descricao = QStringLiteral("= RESULTADO LÍQUIDO (Lucro)");
    else if (final.Valor < Currency())
        final.Descricao = QStringLiteral("= RESULTADO LÍQUIDO (Prejuizo)");
    FLinhas = linhas;
    FGerado = true;
}
