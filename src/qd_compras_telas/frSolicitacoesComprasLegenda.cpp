#include "frSolicitacoesComprasLegenda.h"

#include "uCompras.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace frSolicitacoesComprasLegenda_impl {

using uCompras::Tx;

class TPonto : public QWidget {
public:
    TPonto(QWidget* Pai, const QColor& Cor, bool Marcado) : QWidget(Pai), FCor(Cor), FMarcado(Marcado) {
        setFixedSize(13, 13);
    }
    QColor Cor() const { return FCor; }
    bool Marcado() const { return FMarcado; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(92, 92, 92));
        p.setBrush(FCor);
        p.drawEllipse(QRectF(0.5, 0.5, 12, 12));
        if (!FMarcado) return;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(4.5, 4.5, 4, 4));
    }

private:
    QColor FCor;
    bool FMarcado;
};

}  // namespace frSolicitacoesComprasLegenda_impl

using namespace frSolicitacoesComprasLegenda_impl;

TfmeSolicitacoesComprasLegenda::TfmeSolicitacoesComprasLegenda(QWidget* Owner) : TFrame(Owner) {
    setObjectName(QStringLiteral("fmeSolicitacoesComprasLegenda"));
    const struct {
        const char* Nome;
        const char* Rotulo;
        const char* Dica;
        QColor Cor;
        bool NegritoBranco;
    } estados[] = {
        {"shpAberta", "Aberta", "Cor para Aberta (Fonte Normal/Preta)", QColor(235, 235, 235), false},
        {"shpEmProcesso", "Em processo", "Cor para Em processo (Fonte Normal/Preta)", QColor(255, 183, 74), false},
        {"shpCancelada", "Cancelada", "Cor para Cancelada (Fonte Normal/Preta)", QColor(255, 128, 128), false},
        {"shpFinalizada", "Finalizada", "Cor para Finalizada (Fonte Normal/Preta)", QColor(131, 233, 133), false},
        {"shpPendente", "Pendente e Aberta", "Cor para Pendente (Fonte Normal/Preta)", QColor(235, 235, 235), false},
        {"shpAprovadaAberta", "Aprovada e Aberta", "Cor para Aprovada + Aberta (Fonte Negrito/Branca)",
         QColor(70, 162, 230), true},
        {"shpAprovadaEmProcesso", "Aprovada e Em processo",
         "Cor para Aprovada + Em processo (Fonte Negrito/Branca)", QColor(255, 168, 81), true},
        {"shpAprovadaFinalizada", "Aprovada e Finalizada", "Cor para Aprovada + Finalizada (Fonte Negrito/Branca)",
         QColor(53, 181, 120), true},
        {"shpRecusada", "Recusada", "Cor para Recusada (Fonte Negrito/Branca)", QColor(244, 96, 96), true},
    };
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(2, 1, 2, 1);
    grade->setVerticalSpacing(1);
    grade->setHorizontalSpacing(4);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    int linha = 0;
    for (const auto& e : estados) {
        auto* ponto = new TPonto(this, e.Cor, e.NegritoBranco);
        ponto->setObjectName(QString::fromLatin1(e.Nome));
        ponto->setToolTip(Tx(e.Dica));
        auto* rotulo = new QLabel(Tx(e.Rotulo), this);
        rotulo->setFont(tahoma);
        grade->addWidget(ponto, linha, 0);
        grade->addWidget(rotulo, linha, 1);
        FPontos << ponto;
        FRotulos << rotulo;
        ++linha;
    }
    // The old frame's size, grown where this platform's Tahoma stand-in writes wider.
    setMinimumSize(133, 132);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}
