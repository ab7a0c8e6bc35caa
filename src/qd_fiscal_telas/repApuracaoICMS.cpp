#include "repApuracaoICMS.h"

#include "repApuracaoIPI.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <memory>

namespace repApuracaoICMS_impl {

// The columns of the register: CFOP, then the five amounts, then the mark
// of a cancelled note.
constexpr qreal Left[] = {0, 70, 174, 278, 372, 476, 580};
constexpr qreal Width[] = {66, 100, 100, 90, 100, 100, 140};

QString Valor(Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }

TQRLabel* Texto(TQRBand& Banda, const QString& Caption, qreal L, qreal Top, qreal W, bool Negrito,
                Qt::Alignment Alinhamento = Qt::AlignLeft) {
    TQRLabel* l = Banda.AddLabel(Caption, L, Top, W);
    l->Font = FonteRelatorio(10, Negrito);
    l->Alignment = Alinhamento;
    return l;
}

}  // namespace repApuracaoICMS_impl

using namespace repApuracaoICMS_impl;

TqrCustomApuracao::TqrCustomApuracao(TImpostoApuracao Imposto, const QString& Titulo, const QString& Fiscais)
    : FImposto(Imposto) {
    SetTitulo(Titulo);
    // A period without notes still prints its count of zero and the end mark.
    PrintIfEmpty = true;
    qrbColumnHeader->Enabled = false;
    auto campo = [this](const char* Nome) { return qryDados.FieldByName(QLatin1String(Nome)).AsString(); };
    qrbRodapeTipo = AddBand(rbGroupFooter, 92, QStringLiteral("qrbRodapeTipo"));
    qrgTipo = AddGroup(QStringLiteral("qrgTipo"), [campo] { return QVariant(campo("TIPO")); }, qrbRodapeTipo);
    qrgTipo->ReprintOnNewPage = true;
    TQRBand& h = *qrgTipo->Header;
    h.Height = 58;
    h.Color = QColor(220, 220, 220);
    Texto(h, QString::fromUtf8("Codificação"), Left[0], 2, 100, true);
    Texto(h, QString::fromUtf8("Valores Contábeis"), Left[1] - 10, 20, Width[1] + 10, true, Qt::AlignRight);
    Texto(h, Fiscais, Left[2], 2, Left[6] - Left[2], true, Qt::AlignHCenter);
    // Entries take credit of the tax, exits are debited with it.
    const auto entrada = [campo] { return campo("CFOP").trimmed().left(1) < QLatin1String("4"); };
    Texto(h, QString(), Left[2], 20, Left[4] - Left[2], true, Qt::AlignHCenter)->OnPrint =
        [entrada](TQRCustomLabel&, QString& V) {
            V = entrada() ? QString::fromUtf8("Operações COM crédito do imposto")
                          : QString::fromUtf8("Operações COM débito do imposto");
        };
    Texto(h, QString(), Left[4], 20, Left[6] - Left[4], true, Qt::AlignHCenter)->OnPrint =
        [entrada](TQRCustomLabel&, QString& V) {
            V = entrada() ? QString::fromUtf8("Operações SEM crédito do imposto")
                          : QString::fromUtf8("Operações SEM débito do imposto");
        };
    Texto(h, QStringLiteral("CFOP"), Left[0], 38, Width[0], true);
    Texto(h, QString::fromUtf8("Contábil"), Left[1], 38, Width[1], true, Qt::AlignRight);
    Texto(h, QString::fromUtf8("Base Cálculo"), Left[2], 38, Width[2], true, Qt::AlignRight);
    Texto(h, QString(), Left[3], 38, Width[3], true, Qt::AlignRight)->OnPrint =
        [entrada](TQRCustomLabel&, QString& V) {
            V = entrada() ? QStringLiteral("Imp. Creditado") : QStringLiteral("Imp. Debitado");
        };
    Texto(h, QStringLiteral("Isentas ou NT"), Left[4], 38, Width[4], true, Qt::AlignRight);
    Texto(h, QStringLiteral("Outras"), Left[5], 38, Width[5], true, Qt::AlignRight);

    Texto(*qrbDetail, QString(), Left[0], 1, Width[0], false)->OnPrint = [campo](TQRCustomLabel&, QString& V) {
        V = campo("CFOP");
    };
    for (int i = 0; i < 5; ++i)
        Texto(*qrbDetail, QString(), Left[i + 1], 1, Width[i + 1], false, Qt::AlignRight)->OnPrint =
            [this, i](TQRCustomLabel&, QString& V) {
                const TValoresApuracao l = LinhaAtual();
                const Currency TValoresApuracao::* c[] = {&TValoresApuracao::Contabil, &TValoresApuracao::Base,
                                                          &TValoresApuracao::Imposto, &TValoresApuracao::Isentas,
                                                          &TValoresApuracao::Outras};
                V = Valor(l.*c[i]);
            };
    Texto(*qrbDetail, QString(), Left[6], 1, Width[6], true)->OnPrint = [this, campo](TQRCustomLabel&, QString& V) {
        V = Cancelada() ? QStringLiteral("NF %1 CANCELADA").arg(campo("DOCUMENTO")) : QString();
    };

    Texto(*qrbRodapeTipo, QStringLiteral("Subtotais"), Left[0], 2, 120, true);
    const char* regioes[] = {"Estado", "Fora do Estado", "Exterior", "Total"};
    for (int r = 0; r < 4; ++r) {
        const qreal top = 18 + r * 17;
        Texto(*qrbRodapeTipo, QLatin1String(regioes[r]), Left[0], top, 120, r == 3);
        for (int i = 0; i < 5; ++i)
            Texto(*qrbRodapeTipo, QString(), Left[i + 1] + 20, top, Width[i + 1] - 20, r == 3, Qt::AlignRight)
                ->OnPrint = [this, r, i](TQRCustomLabel&, QString& V) {
                TValoresApuracao t;
                if (r == 3)
                    for (const TValoresApuracao& p : Totais) t += p;
                else
                    t = Totais[r];
                const Currency TValoresApuracao::* c[] = {&TValoresApuracao::Contabil, &TValoresApuracao::Base,
                                                          &TValoresApuracao::Imposto, &TValoresApuracao::Isentas,
                                                          &TValoresApuracao::Outras};
                V = Valor(t.*c[i]);
            };
    }
    // The exits' footer holds the exits alone.
    qrbRodapeTipo->AfterPrint = [this](TQRBand&, bool) { ZerarTotais(); };
}

void TqrCustomApuracao::ZerarTotais() {
    for (TValoresApuracao& t : Totais) t = TValoresApuracao();
}

bool TqrCustomApuracao::Cancelada() { return qryDados.FieldByName(QStringLiteral("CANCELADA")).AsInteger() == 1; }

TValoresApuracao TqrCustomApuracao::LinhaAtual() {
    auto v = [this](const char* Nome) { return qryDados.FieldByName(QLatin1String(Nome)).AsCurrency(); };
    return {v("VR_CONTABIL"), v("VR_BASE_IMPOSTO"), v("VR_IMPOSTO"), v("VR_ISENTAS"), v("VR_OUTRAS")};
}

void TqrCustomApuracao::qrGenericoBeforePrint(bool& PrintReport) {
    ZerarTotais();
    PrepararApuracao(qryDados, FImposto, DataInicial, DataFinal);
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrCustomApuracao::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagemPeriodo::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand || Cancelada()) return;
    const TRegiaoCFOP r = RegiaoCFOP(qryDados.FieldByName(QStringLiteral("CFOP")).AsString());
    if (r != TRegiaoCFOP::Nenhuma) Totais[int(r)] += LinhaAtual();
}

void TqrCustomApuracao::Executar(TqrCustomApuracao& Relatorio, const IPeriodoPtr& Periodo) {
    if (Periodo) {
        Relatorio.DataInicial = Periodo->GetDataInicial();
        Relatorio.DataFinal = Periodo->GetDataFinal();
    }
    ExibirRelatorio(Relatorio, true);
}

TqrApuracaoICMS::TqrApuracaoICMS()
    : TqrCustomApuracao(TImpostoApuracao::ICMS, QString::fromUtf8("REGISTRO DE APURAÇÃO DO ICMS"),
                        QStringLiteral("ICMS - Valores Fiscais")) {}

void TqrApuracaoICMS::Executar(IPeriodoPtr Periodo, const QVariant&) {
    auto r = std::make_unique<TqrApuracaoICMS>();
    TqrCustomApuracao::Executar(*r, Periodo);
}

TqrApuracaoIPI::TqrApuracaoIPI()
    : TqrCustomApuracao(TImpostoApuracao::IPI, QString::fromUtf8("REGISTRO DE APURAÇÃO DO IPI"),
                        QStringLiteral("IPI - Valores Fiscais")) {}

void TqrApuracaoIPI::Executar(IPeriodoPtr Periodo, const QVariant&) {
    auto r = std::make_unique<TqrApuracaoIPI>();
    TqrCustomApuracao::Executar(*r, Periodo);
}
