/*
 * Prints commissions per document for three participants, with a detail row per class, totals per
 * document and a closing summary. The constructor only lays out bands and stores closures; they
 * read the queries and the period at print time. Executar sets the period and filters first, then
 * shows the report. qrGenericoBeforePrint then builds both queries from those same values, so the
 * detail and the summary cover the same selection.
 */
#include "repComissaoVendedorCorretorGerente.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

using namespace uComissaoVendedorCorretorGerente;

namespace repComissaoVendedorCorretorGerente_impl {

const QString MascaraValor = QStringLiteral("##,###,##0.00");

// The three participants' columns: percentage and commission.
struct TParticipante {
    // Percentual and Valor are field names in qryDados. Left is where the percentage column
    // starts; the commission column starts 54 further right.
    const char* Percentual;
    const char* Valor;
    qreal Left;
};
constexpr TParticipante Participantes[] = {{"PERC_COMIS_VENDEDOR", "VALOR_COMIS_VENDEDOR", 560},
                                           {"PERC_COMIS_CORRETOR", "VALOR_COMIS_CORRETOR", 720},
                                           {"PERC_COMIS_GERENTE", "VALOR_COMIS_GERENTE", 880}};

// Adds a text cell whose closure is stored and evaluated when the band prints, so anything it
// captures must outlive this call. The callers capture the report and field-name literals by
// value, never a local by reference.
TQRExpr* Celula(TQRBand& Banda, qreal Left, qreal Width, std::function<QString()> Valor, bool Direita = false,
                bool Negrito = false) {
    TQRExpr* e = Banda.AddExpr(TQRExpression([f = std::move(Valor)] { return QVariant(f()); }), Left, 1, Width);
    e->Font = FonteRelatorio(10, Negrito);
    if (Direita) e->Alignment = Qt::AlignRight;
    return e;
}

}  // namespace repComissaoVendedorCorretorGerente_impl

using namespace repComissaoVendedorCorretorGerente_impl;

TqrComissaoPorVendedorCorretorGerente::TqrComissaoPorVendedorCorretorGerente() {
    // The last commission column ends at 880 + 54 + 80 = 1014, hence the landscape page. It is set
    // before the page width is read for the period line.
    Page.Orientation = poLandscape;
    AjustarLargura();
    UsarTransacaoRO(qryDados);
    UsarTransacaoRO(qrySumario);
    SetTitulo(QString::fromUtf8("RELATÓRIO DE COMISSÃO (VENDEDOR/CORRETOR/GERENTE)"));
    // Periodo is still null while the constructor runs, so the closure reads it at print time and
    // gives an empty text if there is none.
    LinhaPeriodo(*QRBand1->ChildBand(), Page.WidthPx(), [this] { return Periodo ? Periodo->AsString() : QString(); });

    TQRBand* titulos = AddBand(rbColumnHeader, 34, QStringLiteral("qrbColumnHeader"));
    const auto titulo = [titulos](const char* Texto, qreal Left, qreal Top, qreal Width, bool Direita = false) {
        TQRLabel* l = titulos->AddLabel(QString::fromUtf8(Texto), Left, Top, Width);
        l->Font = FonteRelatorio(10, true);
        if (Direita) l->Alignment = Qt::AlignRight;
    };
    titulo("Nº Doc.", 0, 2, 110);
    titulo("Série", 114, 2, 36);
    titulo("Data", 152, 2, 70);
    titulo("Cliente", 226, 2, 230);
    titulo("Vr. Venda", 460, 2, 90, true);
    titulo("Vendedor", 560, 2, 150);
    titulo("Corretor", 720, 2, 150);
    titulo("Gerente", 880, 2, 150);
    titulo("Grupo", 40, 18, 100);
    titulo("Vr. Grupo", 400, 18, 90, true);
    for (const TParticipante& p : Participantes) {
        titulo(&p == Participantes ? "%Comis" : "%Comis.", p.Left, 18, 50, true);
        titulo("Vr. Comis.", p.Left + 54, 18, 80, true);
    }

    // Created before the group because AddGroup takes it as the group's footer.
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotalDocumento"));
    // A new group starts when DOCUMENTO changes, so qryDados must deliver a document's rows
    // together; scattered rows would repeat the header and split the total.
    TQRGroup* documento = AddGroup(QStringLiteral("qrgDocumento"),
                                   [this] { return qryDados.FieldByName(QStringLiteral("DOCUMENTO")).Value(); }, rodape);
    documento->Header->Height = 17;
    TQRBand& h = *documento->Header;
    const auto texto = [this](const char* Campo) {
        return [this, Campo] { return qryDados.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    };
    // Like texto, but a blank or null name prints as "Não Informado".
    const auto pessoa = [this](const char* Campo) {
        return [this, Campo] {
            const QString nome = qryDados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
            return nome.isEmpty() ? QString::fromUtf8("Não Informado") : nome;
        };
    };
    Celula(h, 0, 30, [this] { return TipoDocumento(qryDados.FieldByName(QStringLiteral("MODELO")).AsString()); }, false, true);
    // Padded with zeros to ten digits: document 1234 prints as 0000001234.
    Celula(h, 32, 80, [this] {
        return Format(QStringLiteral("%.10d"), {qryDados.FieldByName(QStringLiteral("DOCUMENTO")).AsInteger()});
    }, false, true);
    Celula(h, 114, 36, texto("SERIE"), false, true);
    Celula(h, 152, 70, [this] { return TextoDataCurta(qryDados.FieldByName(QStringLiteral("DVENDA")).Value()); }, false,
           true);
    // Code 42 prints as "00042-" and the name. A null code leaves its part empty, so the text
    // starts with the hyphen instead of showing 00000.
    Celula(h, 226, 230, [this] {
        const TField& c = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
        return (c.IsNull() ? QString() : Format(QStringLiteral("%.5d"), {c.AsInteger()})) + u'-' +
               qryDados.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString().trimmed();
    }, false, true);
    Celula(h, 460, 90, [this] {
        return FormatCurr(QStringLiteral("###,###,##0.00"), qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency());
    }, true, true);
    Celula(h, 560, 150, pessoa("NOME_VENDEDOR"), false, true);
    Celula(h, 720, 150, pessoa("NOME_CORRETOR"), false, true);

    TQRBand* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    Celula(*detalhe, 40, 50, [this] {
        return Format(QStringLiteral("%.5d"), {qryDados.FieldByName(QStringLiteral("ACODCLASSE")).AsInteger()});
    });
    Celula(*detalhe, 92, 200, texto("CLASSE"));
    const auto moeda = [this](const char* Campo) {
        return [this, Campo] { return FormatCurr(MascaraValor, qryDados.FieldByName(QLatin1String(Campo)).AsCurrency()); };
    };
    Celula(*detalhe, 400, 90, moeda("VALOR"), true);
    for (const TParticipante& p : Participantes) {
        // Copies the field-name pointer into c, so the closure does not refer to the loop
        // variable. The mask drops trailing zeros: 3.00 prints as "3%".
        Celula(*detalhe, p.Left, 50, [this, c = p.Percentual] {
            return FormatFloat(QStringLiteral("0.##"), qryDados.FieldByName(QLatin1String(c)).AsFloat()) + u'%';
        }, true);
        Celula(*detalhe, p.Left + 54, 80, moeda(p.Valor), true);
    }
    rodape->AddLabel(QString::fromUtf8("Total Comissão:"), 400, 3, 140)->Font = FonteRelatorio(10, true);
    // Same left edge and width as the detail's commission cells, so each total stands under its
    // column. Only commissions are summed, not the class values.
    for (const TParticipante& p : Participantes)
        SomaColuna(*rodape, qryDados, p.Valor, p.Left + 54, 3, 80, MascaraValor, true);

    TQRBand* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSumario"));
    TQRMemo* memo = sumario->AddMemo({}, 0, 4, 700, 16);
    memo->Font = FonteRelatorio(10);
    // The number of summary lines is known only from the data, so the memo is filled and the
    // heights are set just before the band prints. Four lines would give a memo of 60 and a band
    // of 68.
    sumario->BeforePrint = [this, sumario, memo](TQRBand&, bool&) {
        QList<TLinhaSumario> linhas;
        // Normally already opened by qrGenericoBeforePrint; this covers a query that was closed in
        // the meantime.
        if (!qrySumario.Active()) qrySumario.Open();
        for (qrySumario.First(); !qrySumario.Eof(); qrySumario.Next())
            linhas.append({qrySumario.FieldByName(QStringLiteral("TIPO")).AsString().trimmed(),
                           qrySumario.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed().toInt(),
                           qrySumario.FieldByName(QStringLiteral("NOME")).AsString().trimmed(),
                           qrySumario.FieldByName(QStringLiteral("VALOR_COMISSAO")).AsCurrency()});
        memo->Lines = TextoSumario(linhas);
        memo->Height = 15 * memo->Lines.size();
        sumario->Height = memo->Height + 8;
    };
}

void TqrComissaoPorVendedorCorretorGerente::qrGenericoBeforePrint(bool& PrintReport) {
    // Periodo is used without a null test, so it must be set before printing, as Executar does.
    const TDateTime ini = VarToDateTime(Periodo->GetDataInicial()), fin = VarToDateTime(Periodo->GetDataFinal());
    for (const auto& [query, consulta] : {std::pair<TIBQuery*, uRelVendas::TConsulta>{&qryDados, Documentos(ini, fin, Filtros)},
                                          std::pair{&qrySumario, Sumario(ini, fin, Filtros)}}) {
        // The query is closed before its SQL is replaced, and the parameters are set only after
        // the new text, since they are looked up by the names in it.
        query->Close();
        query->SQL().SetText(consulta.SQL);
        for (auto it = consulta.Parametros.cbegin(); it != consulta.Parametros.cend(); ++it)
            query->ParamByName(it.key()).SetValue(*it);
    }
    qrySumario.Open();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrComissaoPorVendedorCorretorGerente::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissaoPorVendedorCorretorGerente rel;
    rel.Periodo = std::move(Periodo);
    rel.Filtros = LerFiltros(Parametros);
    ExibirRelatorio(rel);
}
