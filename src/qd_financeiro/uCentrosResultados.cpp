#include "uCentrosResultados.h"

#include <dmConsulta.h>

namespace uCentrosResultados_impl {

const char* const DRE[] = {"Receita Operacional Bruta",
                           "(-) Deduções da Receita Bruta",
                           "(-) Custos das Vendas",
                           "(-) Despesas Operacionais",
                           "(-) Despesas Financeiras Líquidas",
                           "Receitas e Despesas Não Operacionais",
                           "Outras Receitas e Despesas",
                           "Resultado Antes de Impostos e Participações"};
const char* const Principais[] = {"Balanço Patrimonial", "Disponibilidades", "Receitas e Despesas",
                                  "Contas Receber e Pagar", "Estoque"};

// Section index (DRE first, then the main groups), role, identifier.
const struct {
    int Secao;
    const char* Especie;
    const char* UID;
} Tabela[] = {
    {0, "Receita de vendas de Produtos", "{8977721F-E338-4F9E-8A60-ED8DB393C844}"},
    {0, "Receita de vendas de Mercadorias", "{5B7CCE1B-16D6-4CCF-ABC7-16ADC0FBBE4A}"},
    {0, "Receita de vendas de Serviços", "{B8AA9669-120C-44B0-9B39-F808BF1A3433}"},
    {1, "Devoluções de vendas", "{381B05DE-E177-4DC9-A290-F34C823DA63C}"},
    {1, "Descontos sobre vendas", "{F738F3FC-C9A0-41CD-BA47-F204F40FFBAD}"},
    {1, "Impostos sobre vendas", "{F01E9F47-48EC-47BD-BBB8-CDFF962C3856}"},
    {2, "Custo dos Produtos Vendidos", "{757E414E-EDCC-4F3C-BF22-BA53C65FCF42}"},
    {2, "Custo das Mercadorias Vendidas", "{CF49F3C0-F9D5-431B-B947-AB31C76A55EC}"},
    {2, "Custo dos Serviços Prestados", "{32CAEBCA-99BB-4A62-A013-B3BC07764CCC}"},
    {3, "Despesas com vendas", "{9C8DD302-7822-463B-952A-5BF959F8E467}"},
    {3, "Despesas Gerais e Administrativas", "{5F88F21F-F340-47B0-BE63-43140B41459C}"},
    {3, "Outras despesas operacionais", "{1FB593AA-4A95-40E9-A1CD-B8BEA8348312}"},
    {4, "Despesas Financeiras", "{CAC69C46-36D9-477A-9671-59526001A656}"},
    {4, "(-) Receitas Financeiras", "{EB2CE1DD-E7A8-45E9-B9DF-D3CC96CA112C}"},
    {5, "Receitas não operacionais", "{6A7664AF-41F7-4F58-B67D-3E493FA36C1C}"},
    {5, "(-) Despesas não operacionais", "{CB9DC4A6-EC89-4687-8A48-F006C779BECB}"},
    {6, "Venda de Bens e Direitos do Ativo Não Circulante", "{FD75F4E6-778F-4C4E-A774-28388433AC78}"},
    {6, "(-) Custo da Venda de Bens e Direitos do Ativo Não Circulante", "{7C16F72F-7FCE-4A77-B922-2EA87F7474FA}"},
    {6, "Outras Receitas e Despesas Não Especificadas", "{F61E760C-E4D2-43C8-BE88-FD211B805F4C}"},
    {7, "(-) Provisão para Imposto de Renda e Contribuição Social sobre o Lucro",
     "{3A12F3B7-9CE8-4195-A539-54E3D7FA1233}"},
    {7, "(-) Participações, Contribuições e afins", "{DEB5E772-C535-4189-831D-BCFDF4CF75C1}"},
    {8, "Aplicação de Recursos (Ativo)", "{DA2E1A24-1B60-4FD2-99F2-0F65BABCD54F}"},
    {8, "Origem de Recursos (Passivo)", "{9FF47981-0A7C-4B80-8204-23E01DCAD917}"},
    {8, "Patrimônio Líquido", "{F80FC1B9-C140-4915-B48F-FAD4FD260A97}"},
    {8, "Lucros e Prejuizos Acumulados", "{414D538B-1CEB-45A6-85FE-BBA2DF070930}"},
    {9, "Caixa", "{64D8FDA5-F64A-45B5-8182-AC00FD6325EC}"},
    {9, "Bancos", "{0E631743-FE04-464E-9189-E5FE9A8D4E5E}"},
    {10, "Receitas", "{3180FC0E-12A9-48CA-A21B-4A642BD20D99}"},
    {10, "Despesas", "{A77F3F68-CB49-49FC-9F9D-3161889E2F2B}"},
    {10, "Despesas Fixas", "{A27AC736-DFC2-4335-9A2D-3EE08FC0BA5B}"},
    {11, "Clientes", "{5F30A3E8-0DF4-44E1-9F2D-E0978B5FDD49}"},
    {11, "Fornecedores", "{6CB61667-C7C0-4A3C-9FB1-9BA5687957DB}"},
    {12, "Estoques", "{49340C18-0A94-4875-9AB5-53B48CA0BF51}"},
};

QString NomeSecao(int i) {
    constexpr int nDRE = int(std::size(DRE));
    return QString::fromUtf8(i < nDRE ? DRE[i] : Principais[i - nDRE]);
}

IConsultaPtr Comando(TDBContext Ctx, const QString& Sql) {
    IConsultaPtr Q = NovaConsultaNoContexto(Ctx);
    Q->GetSQL().SetText(Sql);
    return Q;
}

void AtribuirPorCodigo(TDBContext Ctx, const QVariant& UID, const QString& Codigo) {
    IConsultaPtr Q = Comando(Ctx, QStringLiteral("update contas_contabeis set uid = :uid where codigo = :codigo"));
    Q->ParamByName(QStringLiteral("uid")).SetValue(UID);
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    Q->Execute();
}

}  // namespace uCentrosResultados_impl

using namespace uCentrosResultados_impl;

const QString TCentrosResultados::RaizDRE = QStringLiteral("Resultado do Exercício (DRE)");
const QString TCentrosResultados::RaizPrincipais = QStringLiteral("Principais Centros de Resultados");

const QList<TEspecieCentro>& TCentrosResultados::Especies() {
    static const QList<TEspecieCentro> Lista = [] {
        QList<TEspecieCentro> l;
        for (const auto& e : Tabela)
            l.append({NomeSecao(e.Secao), QString::fromUtf8(e.Especie), QString::fromLatin1(e.UID)});
        return l;
    }();
    return Lista;
}

QStringList TCentrosResultados::SecoesDRE() {
    QStringList l;
    for (const char* s : DRE) l << QString::fromUtf8(s);
    return l;
}

QStringList TCentrosResultados::SecoesPrincipais() {
    QStringList l;
    for (const char* s : Principais) l << QString::fromUtf8(s);
    return l;
}

QList<TEspecieCentro> TCentrosResultados::EspeciesDaSecao(const QString& Secao) {
    QList<TEspecieCentro> l;
    for (const TEspecieCentro& e : Especies())
        if (e.Secao == Secao) l.append(e);
    return l;
}

QList<TContaCentro> TCentrosResultados::ContasComEspecie() {
    IConsultaPtr Q = Comando(TDBContext::Compartilhado(),
                             QStringLiteral("select codigo, nome, row_id, uid from contas_contabeis where uid is not null"));
    Q->Open();
    QList<TContaCentro> l;
    for (Q->First(); !Q->Eof(); Q->Next())
        l.append({Q->FieldByName(QStringLiteral("codigo")).AsString(), Q->FieldByName(QStringLiteral("nome")).AsString(),
                  Q->FieldByName(QStringLiteral("row_id")).AsInteger(),
                  Q->FieldByName(QStringLiteral("uid")).AsString().trimmed()});
    return l;
}

bool TCentrosResultados::BuscarConta(const QString& Codigo, QString& UID, QString& Classificacao, QString& Nome) {
    IConsultaPtr Q = Comando(TDBContext::Compartilhado(),
                             QStringLiteral("select uid, classificacao, nome from contas_contabeis where codigo = :codigo"));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo.trimmed());
    Q->Open();
    if (Q->IsEmpty()) return false;
    UID = Q->FieldByName(QStringLiteral("uid")).AsString().trimmed();
    Classificacao = Q->FieldByName(QStringLiteral("classificacao")).AsString();
    Nome = Q->FieldByName(QStringLiteral("nome")).AsString();
    return true;
}

void TCentrosResultados::Salvar(TDBContext Ctx, const QList<TAtribuicaoEspecie>& Linhas) {
    IConsultaPtr Titular =
        Comando(Ctx, QStringLiteral("select row_id, codigo, uid from contas_contabeis where uid = :uid"));
    IConsultaPtr Liberar = Comando(Ctx, QStringLiteral("update contas_contabeis set uid = :uid where row_id = :row_id"));
    for (const TAtribuicaoEspecie& l : Linhas) {
        const QString Codigo = l.CodConta.trimmed();
        Titular->Close();
        Titular->ParamByName(QStringLiteral("uid")).SetAsString(l.UID);
        Titular->Open();
        if (Titular->IsEmpty()) {
            AtribuirPorCodigo(Ctx, l.UID, Codigo);
            continue;
        }
        if (Titular->FieldByName(QStringLiteral("codigo")).AsString().trimmed() == Codigo) continue;
        // The holder read now, not the one the screen loaded: another station
        // may have moved the role since, and the unique index would refuse
        // the new holder while the old one keeps it.
        Liberar->ParamByName(QStringLiteral("uid")).SetValue(QVariant());
        Liberar->ParamByName(QStringLiteral("row_id")).SetAsInteger(Titular->FieldByName(QStringLiteral("row_id")).AsInteger());
        Liberar->Execute();
        if (!Codigo.isEmpty()) AtribuirPorCodigo(Ctx, l.UID, Codigo);
    }
}
