#include "repCreditos.h"

#include "uRelatoriosTelas.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uRelatoriosCreditos.h>
#include <uUtilidadesImpressao.h>
#include <ztFunc.h>

using uRelatoriosTelas::Coluna;

namespace repCreditos_impl {

// "000000" pattern, blank for none or zero.
QString NumeroOuBranco(const TField& Campo, int Digitos) {
    if (Campo.IsNull() || Campo.AsInteger() == 0) return {};
    return QStringLiteral("%1").arg(Campo.AsInteger(), Digitos, 10, QLatin1Char('0'));
}

QString ValorOuBranco(const TField& Campo) {
    if (Campo.IsNull() || Campo.AsCurrency() == ::Currency()) return {};
    return FormatCurr(QStringLiteral("##,##0.00"), Campo.AsCurrency());
}

}  // namespace repCreditos_impl

namespace repcred_impl = repCreditos_impl;


QString MascararCpfCnpj(const QString& Digitos) {
    const QString d = Digitos.trimmed();
    if (d.length() == 11) return AplicarMascara(QStringLiteral("999.999.999-99"), d);
    if (d.length() == 14) return AplicarMascara(QStringLiteral("99.999.999/9999-99"), d);
    return d;
}

TqrCreditos::TqrCreditos() {
    SetTitulo(QString::fromUtf8("MOVIMENTAÇÃO DE CRÉDITOS NO PERÍODO"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    Page.Orientation = poLandscape;
    AjustarLargura();
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString().trimmed(); }; };

    qrlCliente = qrbColumnHeader->AddLabel(QString(), 0, 0, 1020);
    qrlCliente->Font = FonteRelatorio(10, true);
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 18,
                              {{"COP", 0, 35}, {"Vr Total", 40, 80, true}, {"Num. Doc", 125, 70}, {"Pedido", 200, 80},
                               {"Adiant.", 285, 55}, {"Recebm.", 345, 55}, {"Devol.", 405, 55}, {"Ressarc.", 465, 60},
                               {"Usuário", 530, 110}, {"Id", 645, 60}, {"Cliente", 710, 230},
                               {"Vr Ressa", 945, 75, true}},
                              9);
    qrbColumnHeader->Height = 36;

    TQRGroup* dia = AddGroup(QStringLiteral("qrgData"), [campo] { return campo("DATA").Value(); }, nullptr);
    dia->Header->Height = 18;
    Coluna(nullptr, *dia->Header, QString(), 0, 160, [campo] {
        return QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA").AsDateTime());
    }, Qt::AlignLeft, true);

    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 35, texto("COD_OP"));
    Coluna(nullptr, det, QString(), 40, 80, [campo] { return repcred_impl::ValorOuBranco(campo("VALOR")); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 125, 70, texto("DOCUMENTO"));
    Coluna(nullptr, det, QString(), 200, 80, [campo] {
        const QString p = repcred_impl::NumeroOuBranco(campo("NUM_PEDIDO"), 6);
        return p.isEmpty() ? QStringLiteral("-") : p;
    });
    Coluna(nullptr, det, QString(), 285, 55, [campo] { return repcred_impl::NumeroOuBranco(campo("NUM_ADIANTAMENTO"), 6); });
    Coluna(nullptr, det, QString(), 345, 55, [campo] { return repcred_impl::NumeroOuBranco(campo("NUM_RECEBIMENTO"), 6); });
    Coluna(nullptr, det, QString(), 405, 55, [campo] { return repcred_impl::NumeroOuBranco(campo("NUM_DEVOLUCAO"), 6); });
    Coluna(nullptr, det, QString(), 465, 60, [campo] { return repcred_impl::NumeroOuBranco(campo("NUM_RESSARCIMENTO"), 6); });
    Coluna(nullptr, det, QString(), 530, 110, texto("NOME_USUARIO"));
    Coluna(nullptr, det, QString(), 645, 60, [campo] { return repcred_impl::NumeroOuBranco(campo("ID"), 7); });
    Coluna(nullptr, det, QString(), 710, 230, [campo] {
        return repcred_impl::NumeroOuBranco(campo("ACODCLIENTE"), 6) + u' ' + campo("ANOME").AsString().trimmed();
    });
    Coluna(nullptr, det, QString(), 945, 75, [campo] { return repcred_impl::ValorOuBranco(campo("VR_RESSARCIVEL")); },
           Qt::AlignRight);
    // Money that left the holder (uses and refunds) in red.
    det.BeforePrint = [&det, campo](TQRBand&, bool&) {
        const int familia = campo("COD_OP").AsString().trimmed().left(1).toInt();
        const QColor cor = familia == 1 || familia == 3 ? QColor(Qt::red) : QColor(Qt::black);
        for (const auto& c : det.Controls())
            if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Color = cor;
    };

    qrbSummary->Height = 130;
    int linha = 0;
    for (const char* legenda : {"COP (Código da Operação):", "  00-Lançamento", "  01-Lanç. Avulso", "  10-Uso",
                                "  20-Estorno", "  21-Estorno Lanç.", "  30-Ressarcimento", "  31-Ressarcimento Avulso"}) {
        TQRLabel* l = qrbSummary->AddLabel(QString::fromUtf8(legenda), 0, 4 + 15 * linha++, 300);
        l->Font = FonteRelatorio(8, linha == 1);
    }
}

void TqrCreditos::Definir(TDateTime Inicio, TDateTime Fim, const QString& CpfCnpj, const QStringList& Codigos) {
    FCpfCnpj = CpfCnpj;
    uRelatoriosTelas::DefinirPeriodo(*this, Inicio, Fim,
                                     uRelatoriosCreditos::MovimentacaoCreditos(Inicio, Fim, CpfCnpj, Codigos));
}

void TqrCreditos::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
    QString cliente;
    if (!FCpfCnpj.isEmpty() && qryDados.Active() && !qryDados.IsEmpty())
        cliente = QStringLiteral("Cliente: %1 - %2 (%3)")
                      .arg(qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 5, 10, QLatin1Char('0'))
                      .arg(qryDados.FieldByName(QStringLiteral("ANOME")).AsString().trimmed(),
                           MascararCpfCnpj(FCpfCnpj));
    qrlCliente->Caption = cliente;
}

void TqrCreditos::Imprimir(TDateTime Inicio, TDateTime Fim, const QString& CpfCnpj, const QStringList& Codigos) {
    TqrCreditos rel;
    rel.Definir(Inicio, Fim, CpfCnpj, Codigos);
    ExibirRelatorio(rel);
}

TqrListagemCreditos::TqrListagemCreditos() {
    SetTitulo(QString::fromUtf8("LISTAGEM DE CRÉDITOS"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString().trimmed(); }; };
    const auto dinheiro = [campo](const char* Nome) {
        return [campo, Nome] { return FormatCurr(QStringLiteral("###,##0.00"), campo(Nome).AsCurrency()); };
    };
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 2,
                              {{"Código", 0, 50}, {"CPF/CNPJ", 55, 120}, {"Nome", 180, 230}, {"Apelido", 415, 120},
                               {"Vr Saldo", 540, 80, true}, {"Vr Ressar.", 625, 80, true}},
                              9);
    qrbColumnHeader->Height = 20;
    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 50, [campo] { return repcred_impl::NumeroOuBranco(campo("ACODCLIENTE"), 6); });
    Coluna(nullptr, det, QString(), 55, 120, [campo] { return MascararCpfCnpj(campo("CPF_CNPJ").AsString()); });
    Coluna(nullptr, det, QString(), 180, 230, texto("ANOME"));
    Coluna(nullptr, det, QString(), 415, 120, texto("AAPELIDO"));
    Coluna(nullptr, det, QString(), 540, 80, dinheiro("VR_SALDO"), Qt::AlignRight);
    Coluna(nullptr, det, QString(), 625, 80, dinheiro("VR_RESSARCIVEL"), Qt::AlignRight);
    det.AfterPrint = [this, campo](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FSaldo += campo("VR_SALDO").AsCurrency();
        FRessarcivel += campo("VR_RESSARCIVEL").AsCurrency();
    };
    uRelatoriosTelas::Total(*qrbSummary, 420, 540, 80, QStringLiteral("Total:"),
                            [this] { return FormatCurr(QStringLiteral("##,##0.00"), FSaldo); });
    TQRLabel* r = qrbSummary->AddLabel(QString(), 625, 4, 80);
    r->Font = FonteRelatorio(10, true);
    r->Alignment = Qt::AlignRight;
    r->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FormatCurr(QStringLiteral("##,##0.00"), FRessarcivel); };
    qrbSummary->Height = std::max<qreal>(qrbSummary->Height, 24);
}

void TqrListagemCreditos::Definir(const QString& CpfCnpj) {
    uRelatoriosTelas::Vincular(qryDados, qryDados.SQL(), qryDados.Params(),
                               uRelatoriosCreditos::ListagemCreditos(CpfCnpj));
}

void TqrListagemCreditos::qrGenericoBeforePrint(bool& PrintReport) {
    FSaldo = ::Currency();
    FRessarcivel = ::Currency();
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemCreditos::Imprimir(const QString& CpfCnpj) {
    TqrListagemCreditos rel;
    rel.Definir(CpfCnpj);
    ExibirRelatorio(rel);
}
