#include "fmDlgParamRelResumoVendasPorProduto.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmFornecedores.h>
#include <dmMarcas.h>
#include <dmProdClasses.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaMarcas.h>
#include <uAppCore.h>
#include <uResumoVendas.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace fmDlgParamRelResumoVendasPorProduto_impl {

using TNome = bool (*)(int, QString&);
using TPesquisa = std::function<bool(IBundlePtr&)>;

// The description a code names, empty when the registry lacks it.
QString Descrever(TNome Nome, const QString& Texto) {
    const QVariant codigo = uResumoVendas::CodigoFiltro(Texto);
    QString d;
    if (!codigo.isNull()) Nome(codigo.toInt(), d);
    return d;
}

}  // namespace fmDlgParamRelResumoVendasPorProduto_impl

using namespace fmDlgParamRelResumoVendasPorProduto_impl;

TfrmDlgParamRelResumoVendasPorProduto::TfrmDlgParamRelResumoVendasPorProduto(QWidget* Owner)
    : TfrmDlgParamRelResumoVendas(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelResumoVendasPorProduto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelResumoVendasPorProduto"));
    SetCaption(QStringLiteral("Resumo de Vendas por Produto"));
    SetClientSize(440, 360);
    auto* g = new QGridLayout;
    const auto linha = [&](int L, const QString& Rotulo, const QString& Nome, TFiltroProduto& F, TNome Descricao,
                           TPesquisa Pesquisar, const char* CampoNome) {
        F.Marcado = new QCheckBox(Rotulo, Corpo());
        F.Marcado->setObjectName(QStringLiteral("chk") + Nome);
        F.Codigo = new TztEdit(Corpo(), QStringLiteral("edtCod") + Nome);
        F.Codigo->SetMaxLength(6);
        F.Codigo->setMaximumWidth(70);
        F.Busca = BotaoPesquisa(*Corpo(), QStringLiteral("spdFind") + Nome, QString());
        F.Descricao = CampoDescricao(*Corpo(), QStringLiteral("edtDesc") + Nome);
        TztEdit* cod = F.Codigo;
        QToolButton* busca = F.Busca;
        TztEdit* desc = F.Descricao;
        for (QWidget* w : std::initializer_list<QWidget*>{cod, busca, desc}) w->setEnabled(false);
        g->addWidget(F.Marcado, L, 0);
        g->addWidget(cod, L, 1);
        g->addWidget(busca, L, 2);
        g->addWidget(desc, L, 3);
        Ligar(F.Marcado, &QCheckBox::toggled, this, [cod, busca, desc](bool Ligado) {
            for (QWidget* w : std::initializer_list<QWidget*>{cod, busca, desc}) w->setEnabled(Ligado);
        });
        Ligar(busca, &QToolButton::clicked, this, [cod, desc, Pesquisar, CampoNome] {
            IBundlePtr d;
            if (!Pesquisar(d)) return;
            cod->SetText(QString::number(d->GetInteger(QStringLiteral("codigo"))));
            desc->SetText(d->GetString(QLatin1String(CampoNome)));
        });
        Ligar(cod, &QLineEdit::editingFinished, this, [cod, desc, Descricao] { desc->SetText(Descrever(Descricao, cod->Text())); });
    };
    linha(0, QStringLiteral("&Grupo"), QStringLiteral("Grupo"), Grupo, &TProdClasses::ObterDescricao,
          &TfrmDlgPesquisaClasse::Pesquisar, "descricao");
    linha(1, QStringLiteral("&SubGrupo"), QStringLiteral("Subgrupo"), Subgrupo, &TProdSubClasses::ObterDescricao,
          &TfrmDlgPesquisaSubClasse::Pesquisar, "descricao");
    linha(2, QStringLiteral("&Fabricante"), QStringLiteral("Fabricante"), Fabricante, &TFornecedores::ObterNome,
          [](IBundlePtr& D) {
              return TfrmDlgPesquisaForn::PesquisarComFiltro(D, QStringLiteral("%1=True;").arg(QStringLiteral("ExibirFabricantes")),
                                                              false);
          },
          "nome");
    linha(3, QStringLiteral("&Marca"), QStringLiteral("Marca"), Marca, &TMarcas::ObterDescricao,
          &TfrmDlgPesquisaMarcas::Pesquisar, "descricao");
    g->addWidget(new QLabel(QStringLiteral("Tipo"), Corpo()), 4, 0);
    cbxTipo = new QComboBox(Corpo());
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    for (const char* t : {"(Todos)", "Mercadorias", "Serviços"}) cbxTipo->addItem(QString::fromUtf8(t));
    g->addWidget(cbxTipo, 4, 1, 1, 3);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(2, g);
}

void TfrmDlgParamRelResumoVendasPorProduto::ObterParametros(QVariant& Parametros) {
    TfrmDlgParamRelResumoVendas::ObterParametros(Parametros);
    QVariantList p = Parametros.toList();
    const struct {
        const TFiltroProduto& Filtro;
        TNome Nome;
        const char* Erro;
    } filtros[] = {{Grupo, &TProdClasses::ObterDescricao, "Informe um grupo de produtos válido e tente novamente"},
                   {Subgrupo, &TProdSubClasses::ObterDescricao,
                    "Informe um subgrupo de produtos válido e tente novamente"},
                   {Fabricante, &TFornecedores::ObterNome, "Informe um fabricante válido e tente novamente"},
                   {Marca, &TMarcas::ObterDescricao, "Informe uma marca válida e tente novamente"}};
    for (const auto& f : filtros) {
        if (!f.Filtro.Marcado->isChecked()) {
            p << QVariant();
            continue;
        }
        const QString descricao = Descrever(f.Nome, f.Filtro.Codigo->Text());
        f.Filtro.Descricao->SetText(descricao);
        if (descricao.isEmpty()) {
            f.Filtro.Codigo->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8(f.Erro));
        }
        p << f.Filtro.Codigo->Text();
    }
    p << cbxTipo->currentIndex();
    Parametros = p;
}
