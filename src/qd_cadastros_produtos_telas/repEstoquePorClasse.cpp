#include "repEstoquePorClasse.h"

#include "uRelatoriosProdutos.h"

#include <QRCtrls.h>
#include <dmEmpresas.h>

namespace repEstoquePorClasse_impl {

// The products of the current company only: the header names one company,
// and the same code in two companies is two stocks.
const char* const Sql =
    "select c.adescricao classe, s.adescricao subclasse, p.aunidade, count(*) qtd,\n"
    " sum(p.nestoqatual) soma, cast(sum(p.nprecocusto * p.nestoqatual) as numeric(18,4)) valor\n"
    "from produtos p\n"
    " left join classes c on (p.aclasse = c.acodclasse)\n"
    " left join subclasses s on (p.asubclasse = s.acodsubclasse)\n"
    "where coalesce(p.linativo, 'F') <> 'T' and p.acodempresa = :acodempresa\n"
    "group by 1, 2, 3\n"
    "order by 1, 2";

const TColunaRelatorio Colunas[] = {
    {"CLASSE", nullptr, 0, 60},
    {"SUBCLASSE", "SUBCLASSE", 64, 170},
    {"UND", "AUNIDADE", 238, 40},
    {"QTD. PRODUTOS", "QTD", 282, 100, "##,##0", true},
    {"ESTOQUE TOTAL", "SOMA", 386, 140, "##,###,##0.###", true},
    {"VALOR MEDIO", "VALOR", 530, 140, "#,###,##0.00", true},
};

}  // namespace repEstoquePorClasse_impl

using namespace repEstoquePorClasse_impl;

TqrEstoquePorClasse::TqrEstoquePorClasse() {
    SetTitulo(QStringLiteral("ESTOQUE POR CLASSE"));
    qryDados.SQL().SetText(QString::fromLatin1(Sql));
    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    qrbRodapeClasse = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeClasse"));
    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    qrgClasse = AddGroup(
        QStringLiteral("qrgClasse"), [this] { return QVariant(qryDados.FieldByName(QStringLiteral("CLASSE")).AsString()); },
        qrbRodapeClasse);
    qrgClasse->Header->Height = 18;
    TQRDBText* classe = qrgClasse->Header->AddDBText(qryDados, QStringLiteral("CLASSE"), 0, 2, 300);
    classe->Font = FonteRelatorio(11, true);

    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 11, Colunas);
    // The group's and the report's totals of the three numbers.
    for (auto [banda, rotulo, zerar] : {std::tuple{qrbRodapeClasse, "TOTAL:", true},
                                        std::tuple{qrbSummary, "TOTAL GERAL:", false}}) {
        banda->AddLabel(QString::fromLatin1(rotulo), 120, 3, 150)->Font = FonteRelatorio(11, true);
        for (const TColunaRelatorio& c : Colunas) {
            if (!c.Mascara) continue;
            TQRExpr* soma = banda->AddExpr(TQRAggregate::Sum(qryDados, QString::fromLatin1(c.Campo)), c.Left, 3, c.Width);
            soma->Font = FonteRelatorio(11, true);
            soma->Alignment = Qt::AlignRight;
            soma->Mask = QString::fromLatin1(c.Mascara);
            soma->ResetAfterPrint = zerar;
        }
    }
}

void TqrEstoquePorClasse::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrEstoquePorClasse::Visualizar() {
    TqrEstoquePorClasse relatorio;
    VisualizarNaImpressoraRelatorios(relatorio);
}
