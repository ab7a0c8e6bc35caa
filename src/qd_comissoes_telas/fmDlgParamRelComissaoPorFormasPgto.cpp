#include "fmDlgParamRelComissaoPorFormasPgto.h"

#include "repComissaoFormasPgto.h"

#include <Forms.h>
#include <uCamposRelatorios.h>
#include <uComissaoFormasPgto.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamRelComissaoPorFormasPgto::TfrmDlgParamRelComissaoPorFormasPgto(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelComissaoPorFormasPgto"));
    SetCaption(QString::fromUtf8("Relatório de comissão por vendedor/corretor no período"));
    SetClientSize(620, 470);
    auto* v = new QVBoxLayout;
    const auto lista = [&](const char* Rotulo, const char* Nome, const QString& Tipo) {
        v->addWidget(new QLabel(QString::fromUtf8(Rotulo), Corpo()));
        QListWidget* l = ListaPessoas(*Corpo(), QLatin1String(Nome), Tipo);
        v->addWidget(l);
        return l;
    };
    clbVendedores = lista("Vendedores:", "clbVendedores", QStringLiteral("V"));
    clbCorretores = lista("Corretores:", "clbCorretores", QStringLiteral("C"));
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), Corpo());
    tipo->setObjectName(QStringLiteral("rgTipo"));
    auto* h = new QHBoxLayout(tipo);
    rbAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico->setChecked(true);
    h->addWidget(rbAnalitico);
    h->addWidget(rbSintetico);
    h->addStretch(1);
    v->addWidget(tipo);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, v);
    DefinirExecutor([](IPeriodoPtr Periodo, const QVariant& Parametros) {
        if (Parametros.toList().value(2).toInt() == 1)
            TqrComissaoPorFormasPgtoSintetico::Executar(std::move(Periodo), Parametros);
        else
            TqrComissaoPorFormasPgto::Executar(std::move(Periodo), Parametros);
    });
}

void TfrmDlgParamRelComissaoPorFormasPgto::ObterParametros(QVariant& Parametros) {
    QStringList itens[2];
    for (int i = 0; i < 2; ++i) {
        const QListWidget* l = i == 0 ? clbVendedores : clbCorretores;
        for (int j = 0; j < l->count(); ++j)
            if (l->item(j)->checkState() == Qt::Checked) itens[i] << l->item(j)->text();
    }
    const QVariantList p{itens[0], itens[1], rbSintetico->isChecked() ? 1 : 0};
    uComissaoFormasPgto::Validar(LerParticipantes(p));
    Parametros = p;
}

void TfrmDlgParamRelComissaoPorFormasPgto::Abrir() {
    TFormPtr<TfrmDlgParamRelComissaoPorFormasPgto> f(TForm::Create<TfrmDlgParamRelComissaoPorFormasPgto>());
    f->ShowModal();
}
