#include "fmDlgParamRelResumoVendas.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uResumoVendas.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelResumoVendas::TfrmDlgParamRelResumoVendas(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelResumoVendas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelResumoVendas"));
    SetCaption(QStringLiteral("Resumo de Vendas"));
    SetClientSize(440, 210);
    auto* g = new QGridLayout;
    const auto linha = [&](int L, const QString& Rotulo, const QString& Nome, QCheckBox*& Marca, TztEdit*& Cod,
                           QToolButton*& Busca, TztEdit*& NomePessoa, int Tipos) {
        Marca = new QCheckBox(Rotulo, Corpo());
        Marca->setObjectName(QStringLiteral("chk") + Nome);
        Cod = new TztEdit(Corpo(), QStringLiteral("edtCod") + Nome);
        Cod->SetMaxLength(6);
        Cod->setMaximumWidth(70);
        Busca = BotaoPesquisa(*Corpo(), QStringLiteral("spdFind") + Nome, QString());
        NomePessoa = CampoDescricao(*Corpo(), QStringLiteral("edtNome") + Nome);
        for (QWidget* w : std::initializer_list<QWidget*>{Cod, Busca, NomePessoa}) w->setEnabled(false);
        g->addWidget(Marca, L, 0);
        g->addWidget(Cod, L, 1);
        g->addWidget(Busca, L, 2);
        g->addWidget(NomePessoa, L, 3);
        Ligar(Marca, &QCheckBox::toggled, this, [Cod, Busca, NomePessoa](bool Ligado) {
            for (QWidget* w : std::initializer_list<QWidget*>{Cod, Busca, NomePessoa}) w->setEnabled(Ligado);
        });
        Ligar(Busca, &QToolButton::clicked, this, [Cod, NomePessoa, Tipos] {
            int codigo = 0;
            QString nome;
            if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, Tipos)) return;
            Cod->SetText(QString::number(codigo));
            NomePessoa->SetText(nome);
        });
        Ligar(Cod, &QLineEdit::editingFinished, this, [Cod, NomePessoa] {
            QString nome;
            TVendedores::ObterNome(uResumoVendas::CodigoFiltro(Cod->Text()), nome);
            NomePessoa->SetText(nome);
        });
    };
    linha(0, QStringLiteral("&Vendedor"), QStringLiteral("Vendedor"), chkVendedor, edtCodVendedor, spdFindVendedor,
          edtNomeVendedor, TfrmDlgPesquisaVendedor::fvVendedores);
    linha(1, QStringLiteral("&Corretor"), QStringLiteral("Corretor"), chkCorretor, edtCodCorretor, spdFindCorretor,
          edtNomeCorretor, TfrmDlgPesquisaVendedor::fvCorretores);
    g->setColumnStretch(3, 1);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, g);
}

QVariant TfrmDlgParamRelResumoVendas::Codigo(QCheckBox* Marcado, TztEdit* Cod, TztEdit* Nome, const QString& Erro) {
    return Marcado->isChecked() ? VendedorInformado(*Cod, *Nome, Erro) : QVariant();
}

void TfrmDlgParamRelResumoVendas::ObterParametros(QVariant& Parametros) {
    const QVariant vendedor = Codigo(chkVendedor, edtCodVendedor, edtNomeVendedor,
                                     QString::fromUtf8("Informe um vendedor válido e tente novamente"));
    const QVariant corretor = Codigo(chkCorretor, edtCodCorretor, edtNomeCorretor,
                                     QString::fromUtf8("Informe um corretor válido e tente novamente"));
    Parametros = QVariantList{vendedor, corretor};
}
