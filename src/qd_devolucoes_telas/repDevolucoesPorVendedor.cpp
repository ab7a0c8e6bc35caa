#include "repDevolucoesPorVendedor.h"

#include "uRelatoriosTelas.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uRelatoriosCreditos.h>
#include <uUtilidadesImpressao.h>

using uRelatoriosTelas::Coluna;
using uRelatoriosTelas::Dinheiro;

QString PercentualComissao(::Currency Comissao, ::Currency Valor) {
    if (std::abs(Comissao.ToDouble()) < 0.0001 || std::abs(Valor.ToDouble()) < 0.0001) return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.0"), Comissao.ToDouble() / Valor.ToDouble() * 100);
}

namespace repDevolucoesPorVendedor_impl {

QString Vendedor(TDataSet& Q) {
    const TField& c = Q.FieldByName(QStringLiteral("COD_VEND"));
    const QString nome = Q.FieldByName(QStringLiteral("NOME_VEND")).AsString().trimmed();
    return c.IsNull() ? nome : QStringLiteral("%1 - %2").arg(c.AsInteger(), 3, 10, QLatin1Char('0')).arg(nome);
}

int Celula(const QVariant& Params, int I) {
    const QVariantList l = Params.toList();
    return I < l.size() && !l[I].isNull() ? l[I].toInt() : 0;
}

}  // namespace repDevolucoesPorVendedor_impl

namespace relvend_impl = repDevolucoesPorVendedor_impl;

TqrDevolucoesPorVendedorSintetico::TqrDevolucoesPorVendedorSintetico() {
    SetTitulo(QString::fromUtf8("DEVOLUÇÕES NO PERÍODO POR VENDEDOR (SINTÉTICO)"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 2,
                              {{"Vendedor", 0, 250}, {"Qtde Devoluções", 255, 90, true}, {"Qtde Itens", 350, 70, true},
                               {"Vr Devoluções", 425, 100, true}, {"Vr Cms Estorn", 530, 100, true},
                               {"% Cms", 635, 60, true}},
                              9);
    qrbColumnHeader->Height = 20;
    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 250, [this] { return relvend_impl::Vendedor(qryDados); });
    Coluna(nullptr, det, QString(), 255, 90, [campo] { return campo("QUANT_DEV").AsString(); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 350, 70, [campo] { return campo("QUANT_ITEMS").AsString(); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 425, 100, [campo] { return Dinheiro(campo("VR_SUBTOTAL").AsCurrency()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 530, 100, [campo] { return Dinheiro(campo("VR_COMISSAO_VEND").AsCurrency()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 635, 60, [campo] {
        return PercentualComissao(campo("VR_COMISSAO_VEND").AsCurrency(), campo("VR_SUBTOTAL").AsCurrency());
    }, Qt::AlignRight);
    det.AfterPrint = [this, campo](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FQuantDev += campo("QUANT_DEV").AsInteger();
        FQuantItens += campo("QUANT_ITEMS").AsInteger();
        FValor += campo("VR_SUBTOTAL").AsCurrency();
        FComissao += campo("VR_COMISSAO_VEND").AsCurrency();
    };
    // Under the base's closing line.
    TQRBand& s = *qrbSummary;
    const auto total = [&s](qreal Left, qreal Width, std::function<QString()> Valor, bool Direita) {
        TQRLabel* l = s.AddLabel(QString(), Left, 22, Width);
        l->Font = FonteRelatorio(9, true);
        if (Direita) l->Alignment = Qt::AlignRight;
        l->OnPrint = [Valor](TQRCustomLabel&, QString& V) { V = Valor(); };
    };
    total(0, 250, [] { return QStringLiteral("Totais"); }, false);
    total(255, 90, [this] { return QString::number(FQuantDev); }, true);
    total(350, 70, [this] { return QString::number(FQuantItens); }, true);
    total(425, 100, [this] { return Dinheiro(FValor); }, true);
    total(530, 100, [this] { return Dinheiro(FComissao); }, true);
    s.Height = std::max<qreal>(s.Height, 42);
}

void TqrDevolucoesPorVendedorSintetico::Definir(TDateTime Inicio, TDateTime Fim, int Vendedor) {
    uRelatoriosTelas::DefinirPeriodo(*this, Inicio, Fim,
                                     uRelatoriosCreditos::DevolucoesPorVendedorSintetico(Inicio, Fim, Vendedor));
}

void TqrDevolucoesPorVendedorSintetico::qrGenericoBeforePrint(bool& PrintReport) {
    FQuantDev = FQuantItens = 0;
    FValor = FComissao = ::Currency();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrDevolucoesPorVendedorSintetico::Executar(TDateTime Inicio, TDateTime Fim, const QVariant& Params) {
    TqrDevolucoesPorVendedorSintetico rel;
    rel.Definir(Inicio, Fim, relvend_impl::Celula(Params, 1));
    ExibirRelatorio(rel);
}

TqrDevolucoesPorVendedorAnalitico::TqrDevolucoesPorVendedorAnalitico() {
    SetTitulo(QString::fromUtf8("DEVOLUÇÕES NO PERÍODO POR VENDEDOR (ANALÍTICO)"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qryDados);
    Page.Orientation = poLandscape;
    AjustarLargura();
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString().trimmed(); }; };
    uRelatoriosTelas::Titulos(*qrbColumnHeader, 2,
                              {{"Código", 0, 70}, {"Referência", 75, 80}, {"Descrição", 160, 230},
                               {"Quant", 395, 55, true}, {"Unid", 455, 35}, {"Vr. Unit", 495, 70, true},
                               {"% Desc", 570, 50, true}, {"Vr. Desc", 625, 65, true}, {"Subtotal", 695, 75, true},
                               {"Vr Cms", 775, 65, true}, {"Nº Devol", 845, 65}, {"%Cms", 915, 50, true}},
                              9);
    qrbColumnHeader->Height = 20;

    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeVendedor"));
    TQRGroup* vend = AddGroup(QStringLiteral("qrgVendedor"), [campo] { return campo("COD_VEND").Value(); }, rodape);
    vend->Header->Height = 18;
    Coluna(nullptr, *vend->Header, QString(), 0, 500,
           [this] { return QStringLiteral("Vendedor: ") + relvend_impl::Vendedor(qryDados); }, Qt::AlignLeft, true);
    vend->Header->AfterPrint = [this](TQRBand&, bool I) {
        if (I) FDesc = FSubtotal = FComissao = ::Currency();
    };

    TQRBand& det = *qrbDetail;
    Coluna(nullptr, det, QString(), 0, 70, texto("ACODPRODUTO"));
    Coluna(nullptr, det, QString(), 75, 80, texto("AREFERENCIA"));
    Coluna(nullptr, det, QString(), 160, 230, texto("ADESCRICAO"));
    Coluna(nullptr, det, QString(), 395, 55, [campo] { return FormatFloat(QStringLiteral(",0.###"), campo("QUANT").AsFloat()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 455, 35, texto("AUNIDADE"));
    Coluna(nullptr, det, QString(), 495, 70, [campo] { return Dinheiro(campo("VR_UNIT").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 570, 50, [campo] { return FormatFloat(QStringLiteral("0.00"), campo("PERC_DESC").AsFloat()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 625, 65, [campo] { return Dinheiro(campo("VR_DESC").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 695, 75, [campo] { return Dinheiro(campo("VR_SUBTOTAL").AsCurrency()); }, Qt::AlignRight);
    Coluna(nullptr, det, QString(), 775, 65, [campo] { return Dinheiro(campo("VR_COMISSAO_VEND").AsCurrency()); },
           Qt::AlignRight);
    Coluna(nullptr, det, QString(), 845, 65, [campo] {
        return QStringLiteral("%1").arg(campo("NUM_DEV").AsInteger(), 6, 10, QLatin1Char('0'));
    });
    Coluna(nullptr, det, QString(), 915, 50, [campo] {
        return PercentualComissao(campo("VR_COMISSAO_VEND").AsCurrency(), campo("VR_SUBTOTAL").AsCurrency());
    }, Qt::AlignRight);
    det.AfterPrint = [this, campo](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FDesc += campo("VR_DESC").AsCurrency();
        FSubtotal += campo("VR_SUBTOTAL").AsCurrency();
        FComissao += campo("VR_COMISSAO_VEND").AsCurrency();
    };

    TQRBand* detalhes = det.ChildBand();
    detalhes->Height = 18;
    Coluna(nullptr, *detalhes, QString(), 20, 940, [campo] {
        return QStringLiteral("Detalhes -> Emissão: %1  Cliente: %2 %3  Motivo: %4 %5  Valor: %6")
            .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), campo("DH_DEV").AsDateTime()))
            .arg(campo("COD_CLIENTE").AsInteger(), 6, 10, QLatin1Char('0'))
            .arg(campo("NOME_CLIENTE").AsString().trimmed())
            .arg(campo("COD_MOTIVO").AsInteger(), 3, 10, QLatin1Char('0'))
            .arg(campo("DESCR_MOTIVO").AsString().trimmed(), Dinheiro(campo("VR_DEV").AsCurrency()));
    });
    detalhes->BeforePrint = [this](TQRBand&, bool& Imprimir) { Imprimir = FDetalhes; };

    uRelatoriosTelas::Total(*rodape, 500, 695, 75, QStringLiteral("Totais:"), [this] { return Dinheiro(FSubtotal); });
    Coluna(nullptr, *rodape, QString(), 625, 65, [this] { return Dinheiro(FDesc); }, Qt::AlignRight, true);
    Coluna(nullptr, *rodape, QString(), 775, 65, [this] { return Dinheiro(FComissao); }, Qt::AlignRight, true);
    Coluna(nullptr, *qrbSummary, QString(), 0, 500,
           [] { return QString::fromUtf8("O Valor da Comissão refere-se à comissão estornada"); });
    qrbSummary->Height = std::max<qreal>(qrbSummary->Height, 22);
}

void TqrDevolucoesPorVendedorAnalitico::Definir(TDateTime Inicio, TDateTime Fim, int Vendedor, bool Detalhes) {
    FDetalhes = Detalhes;
    uRelatoriosTelas::DefinirPeriodo(*this, Inicio, Fim,
                                     uRelatoriosCreditos::DevolucoesPorVendedorAnalitico(Inicio, Fim, Vendedor));
}

void TqrDevolucoesPorVendedorAnalitico::qrGenericoBeforePrint(bool& PrintReport) {
    FDesc = FSubtotal = FComissao = ::Currency();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrDevolucoesPorVendedorAnalitico::Executar(TDateTime Inicio, TDateTime Fim, const QVariant& Params) {
    TqrDevolucoesPorVendedorAnalitico rel;
    const QVariantList l = Params.toList();
    rel.Definir(Inicio, Fim, relvend_impl::Celula(Params, 1), l.size() > 2 && l[2].toBool());
    ExibirRelatorio(rel);
}
