#include "uConsultaFornecedores.h"

#include <ztIBQuery.h>

const char* const CamposConFornecedores =
    "f.acodfornecedor, f.acodfornecedor cod_forn, f.arazaosocial, f.afantasia, f.acelular, f.aendereco, "
    "f.acidade, f.abairro, f.auf, f.acep, f.afone, f.afax, f.aemail, f.asite, f.acgc, f.acgf, f.acpf, "
    "f.observacoes, case f.atipo when 'F' then 'Física' else 'Jurídica' end desc_tipo, "
    "case f.atipocadastro when 'F' then 'Fornecedor' when 'B' then 'Fabricante' when 'R' then 'Representante' "
    "when 'T' then 'Transportador' else 'Não Informado' end desc_tipo_cadastro, f.acontato, f.linativo, "
    "case f.linativo when 'T' then 'Sim' else 'Não' end descr_inativo";

const char* const TabelasConFornecedores =
    "fornecedor f left join fornecedores_classes fc on (fc.fornecedor_id = f.acodfornecedor)";

TCondicoesNotas MontarCriteriosConFornecedores(const TFiltroConFornecedores& Filtro) {
    TCondicoesNotas c;
    const QString procura = Filtro.Procura.trimmed().toUpper();
    if (!procura.isEmpty()) {
        // The database refuses a value longer than its column (the pattern's
        // "%" counts): a text longer than the column starts no value of it,
        // one as long as the column can only be the whole value.
        const auto semelhante = [&c, &procura](const char* Coluna, const char* Parametro, int Largura) {
            if (procura.size() > Largura) {
                c.Condicao(QStringLiteral("1 = 0"));
                return;
            }
            const bool inteiro = procura.size() == Largura;
            c.Condicao(QStringLiteral("%1 %2 :%3")
                           .arg(QLatin1String(Coluna), inteiro ? QStringLiteral("=") : QStringLiteral("like"),
                                QLatin1String(Parametro)));
            c.Parametros.insert(QLatin1String(Parametro), QVariant(inteiro ? procura : procura + u'%'));
        };
        switch (Filtro.Campo) {
            case TFiltroConFornecedores::PorCodigo: {
                bool numero = false;
                const int codigo = procura.toInt(&numero);
                c.Condicao(numero ? QStringLiteral("f.acodfornecedor = :codigo") : QStringLiteral("1 = 0"));
                if (numero) c.Parametros.insert(QStringLiteral("codigo"), codigo);
                break;
            }
            case TFiltroConFornecedores::PorFantasia: semelhante("f.afantasia", "fantasia", LarguraFantasia); break;
            case TFiltroConFornecedores::PorEndereco: semelhante("f.aendereco", "endereco", LarguraEndereco); break;
            case TFiltroConFornecedores::PorCNPJ:
                c.Condicao(procura.size() > LarguraCNPJ ? QStringLiteral("1 = 0") : QStringLiteral("f.acgc = :cnpj"));
                if (procura.size() <= LarguraCNPJ) c.Parametros.insert(QStringLiteral("cnpj"), procura);
                break;
            default: semelhante("f.arazaosocial", "razaosocial", LarguraRazaoSocial); break;
        }
    }
    if (Filtro.Inativos == 1) c.Condicao(QStringLiteral("f.linativo = 'F' "));
    if (Filtro.Inativos == 2) c.Condicao(QStringLiteral("f.linativo = 'T' "));
    if (Filtro.Classe) {
        c.Condicao(QStringLiteral("fc.classe_id = :classe_id"));
        c.Parametros.insert(QStringLiteral("classe_id"), Filtro.CodClasse);
    }
    if (Filtro.Subclasse) {
        c.Condicao(QStringLiteral("fc.subclasse_id = :subclasse_id"));
        c.Parametros.insert(QStringLiteral("subclasse_id"), Filtro.CodSubclasse);
    }
    if (Filtro.TipoCadastro) {
        static const char Tipos[] = "FBRT";
        c.Condicao(QStringLiteral("f.atipocadastro = '%1' ").arg(QLatin1Char(Tipos[qBound(0, Filtro.IndiceTipoCadastro, 3)])));
    }
    if (Filtro.TipoPessoa)
        c.Condicao(Filtro.IndiceTipoPessoa == 0 ? QStringLiteral("f.atipo = 'F' ") : QStringLiteral("f.atipo = 'J' "));
    return c;
}

QString OrdemTituloConFornecedores(const QString& Campo, const QString& OrdemAtual) {
    const QString nome = Campo.toLower();
    QString coluna;
    if (nome == u"desc_tipo_cadastro")
        coluna = QStringLiteral("f.atipocadastro");
    else if (nome == u"desc_tipo")
        coluna = QStringLiteral("f.atipo");
    else
        coluna = QStringLiteral("f.") + Campo;
    return OrdemAtual.compare(coluna, Qt::CaseInsensitive) == 0 ? coluna + QStringLiteral(" desc") : coluna;
}

void AplicarCriteriosConFornecedores(TztIBQuery& Query, const TCondicoesNotas& Criterios) {
    for (const QString& c : Criterios.Condicoes) Query.Condicoes.Add(c);
    Query.MontarSQL();
    for (auto it = Criterios.Parametros.cbegin(); it != Criterios.Parametros.cend(); ++it)
        Query.ParamByName(it.key()).SetValue(*it);
}
