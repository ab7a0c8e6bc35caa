#include "uTelasSugestaoCompra.h"

#include "uCompras.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IniFiles.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <fmCadProdutos.h>
#include <fmDlgEstatisticaProduto.h>
#include <repAuditoria.h>

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QLabel>
#include <QSplitter>

namespace uTelasSugestaoCompra {

using uCompras::Tx;

QLabel* NovaFaixaTitulo(QWidget* Pai, const char* Texto) {
    auto* titulo = new QLabel(Tx(Texto), Pai);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setAutoFillBackground(true);
    QPalette p = titulo->palette();
    p.setColor(QPalette::Window, QColor(69, 86, 118));
    p.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(p);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 3);
    titulo->setFont(fonte);
    titulo->setMinimumHeight(32);
    return titulo;
}

TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Dica) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    if (Dica) g->setToolTip(Tx(Dica));
    return g;
}

TztButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new TztButton(Pai, QString::fromLatin1(Nome));
    b->SetCaption(Tx(Texto));
    return b;
}

TAction* NovaAcao(TActionList& Lista, const char* Nome, const char* Texto, const char* Dica) {
    auto* a = new TAction(&Lista, QString::fromLatin1(Nome));
    a->SetCaption(Tx(Texto));
    if (Dica) a->SetHint(Tx(Dica));
    return a;
}

bool Editando(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

void ExigirDireito(const char* Chave) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(Chave)))
        throw ESecurityError(Tx("Acesso negado"));
}

void DefinirColunasPaineis(TDBGrid& Semelhantes, TDBGrid& MediaVendas) {
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"AREFERENCIA", "Referência", 110}, {"NESTOQATUAL", "Estoq. Disp.", 76}, {"MEDIA", "Méd. 4m", 60},
          {"QTDE_AG_CHEGADA", "Ag. Cheg", 60}, {"UNIDADE", "UN", 36}, {"NPRECOVENDA", "Preço Venda", 80},
          {"NIPI_VENDA", "%IPI", 45}, {"VR_IPI", "Vr. IPI", 60}, {"NPRECOVENDA_IPI", "Pr Vda + IPI", 80},
          {"MARCA", "Marca", 90}, {"FABRICANTE", "Fabricante", 120}, {"QTDE_SOLICITADA", "Qtde Solicitada", 95},
          {"ADESCRICAO", "Descrição", 200}, {"AOBSERVACAO", "Aplicação", 200}})
        Semelhantes.Columns().Add(QString::fromLatin1(campo), Tx(titulo)).SetWidth(largura);
    TColumns& s = Semelhantes.Columns();
    s[s.IndexOf(QStringLiteral("NESTOQATUAL"))].SetRodapeSoma(QStringLiteral("%.3g"));
    for (const auto& [campo, titulo] : {std::pair{"m_01", "Mês 1"}, {"m_02", "Mês 2"}, {"m_03", "Mês 3"},
                                        {"m_04", "Mês 4"}, {"media", "Média"}, {"unidade", "Und"}})
        MediaVendas.Columns().Add(QString::fromLatin1(campo), Tx(titulo)).SetWidth(62);
    MediaVendas.OnGetCellStyle = [](int, TColumn& C, TCellStyle& S) {
        if (C.FieldName() == u"media") S.Background = QColor(210, 236, 204);
    };
}

void DefinirColunasSemelhantesResumo(TDBGrid& Semelhantes) {
    TColumns& s = Semelhantes.Columns();
    const TColumnsUpdate umaVez(s);
    s.Clear();
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"FILHO", "Código", 70}, {"AREFERENCIA", "Referência", 110}, {"ADESCRICAO", "Descrição", 200},
          {"NESTOQATUAL", "Estoq. Disp.", 76}, {"UNIDADE", "UN", 36}, {"NPRECOVENDA", "Preço Venda", 80},
          {"NIPI_VENDA", "%IPI", 45}, {"VR_IPI", "Vr. IPI", 60}, {"NPRECOVENDA_IPI", "Pr Vda + IPI", 80},
          {"MARCA", "Marca", 90}, {"FABRICANTE", "Fabricante", 120}, {"QTDE_SOLICITADA", "Qtde Solicitada", 95},
          {"AOBSERVACAO", "Aplicação", 200}})
        s.Add(QString::fromLatin1(campo), Tx(titulo)).SetWidth(largura);
    s[s.IndexOf(QStringLiteral("FILHO"))].SetRodapeContagem(QStringLiteral("Qtde: %d"));
    s[s.IndexOf(QStringLiteral("ADESCRICAO"))].SetRodapeTexto(QStringLiteral("Estoque Total"));
    s[s.IndexOf(QStringLiteral("NESTOQATUAL"))].SetRodapeSoma(QStringLiteral("%.3g"));
}

void DestacarSemelhantesSemEstoque(TDBGrid& Semelhantes) {
    Semelhantes.OnGetCellStyle = [&Semelhantes](int, TColumn&, TCellStyle& Estilo) {
        const TDataSet* d = Semelhantes.DataSet();
        if (!d || !d->Active() || d->IsEmpty() || !Config || !Config->GetDestacarSemEstoque()) return;
        if (d->FieldByName(QStringLiteral("nestoqatual")).AsFloat() > 0) return;
        Estilo.Foreground = d->FieldByName(QStringLiteral("qtde_ag_chegada")).AsFloat() > 0.0001 ? QColor(Qt::blue)
                                                                                                : QColor(Qt::red);
    };
}

void AgruparColunasProduto(TColumns& Colunas) {
    AgruparColunas(Colunas, Tx("Informações do produto"),
                   {"ACODBARRAS", "AREFERENCIA", "ADESCRICAO", "AUNIDADE", "APLICACAO"});
    AgruparColunas(Colunas, QStringLiteral("Estoque"),
                   {"NESTOQUEMIN", "NESTOQUEMAX", "NPONTORESSUP", "NESTOQATUAL", "NESTOQATUAL_DISP_VENDAS"});
    AgruparColunas(Colunas, Tx("Preços"), {"NPRECOCOMPRA", "NPRECOCOMPRA_NF", "NPRECOVENDA"});
    AgruparColunas(Colunas, QStringLiteral("Fabricante"), {"FABRICANTE_ID", "NOME_FABR"});
    AgruparColunas(Colunas, QStringLiteral("Fornecedor"), {"ICODFORN", "NOME_FORN"});
    AgruparColunas(Colunas, QStringLiteral("Marca"), {"MARCA_ID", "DESCR_MARCA"});
    AgruparColunas(Colunas, QStringLiteral("Grupo"), {"ACLASSE", "DESC_CLASSE"});
    AgruparColunas(Colunas, QStringLiteral("Sub-Grupo"), {"ASUBCLASSE", "DESC_SUBCLASSE"});
    AgruparColunas(Colunas, Tx("Data de Movimentação"), {"DULTIMACOMPRA", "DULTIMAVENDA", "DULT_ATLZ_PRECO"});
}

void NovosDias(QWidget* Pai, QHBoxLayout& Linha, const char* Rotulo, int Inicial, TztEdit*& Dias,
               QToolButton*& Botao) {
    Linha.addWidget(new QLabel(Tx(Rotulo), Pai));
    Dias = new TztEdit(Pai, QStringLiteral("edtComprarParaDias"));
    Dias->SetEditStyle(esInteger);
    Dias->SetAsInteger(Inicial);
    Dias->setFixedWidth(60);
    Linha.addWidget(Dias);
    Linha.addWidget(new QLabel(QStringLiteral("Dias"), Pai));
    Botao = new QToolButton(Pai);
    Botao->setObjectName(QStringLiteral("spdCalcDiasPeloPeriodo"));
    Botao->setToolTip(Tx("Clique aqui para calcular a quantidade de dias pelo período selecionado"));
    QPixmap imagem;
    CarregarImagemDaBarra(29, imagem);
    Botao->setIcon(imagem);
    Linha.addWidget(Botao);
}

TPaineis NovosPaineis(QSplitter& Divisor, const char* NomeSemelhantes, TDataSource& Semelhantes,
                      const char* NomeMediaVendas, TDataSource& MediaVendas) {
    auto* paineis = new QWidget(&Divisor);
    auto* lp = new QGridLayout(paineis);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Produtos Semelhantes"), paineis), 0, 0);
    lp->addWidget(new QLabel(Tx("Média de Vendas"), paineis), 0, 1);
    TPaineis p{NovaGrade(paineis, NomeSemelhantes, Semelhantes,
                         "Aqui são exibidos os produtos que são semelhantes ao original"),
               NovaGrade(paineis, NomeMediaVendas, MediaVendas,
                         "Aqui é exibido a média de vendas do produto selecionado no grid resultados")};
    DefinirColunasPaineis(*p.Semelhantes, *p.MediaVendas);
    lp->addWidget(p.Semelhantes, 1, 0);
    lp->addWidget(p.MediaVendas, 1, 1);
    lp->setColumnStretch(0, 3);
    lp->setColumnStretch(1, 2);
    Divisor.setStretchFactor(0, 3);
    Divisor.setStretchFactor(1, 1);
    return p;
}

TAcoesProduto NovasAcoesProduto(TActionList& Lista, std::function<QString()> Produto) {
    TAcoesProduto a{NovaAcao(Lista, "actAbrirCadProdutos", "Abrir Cadastro do Produto",
                             "Clique aqui para abrir o cadastro do produto"),
                    NovaAcao(Lista, "actEstatisticasProduto", "Estatísticas do Produto",
                             "Clique aqui para abrir as estatísticas do produto"),
                    NovaAcao(Lista, "actAuditoria", "Auditoria",
                             "Clique aqui para visualizar o relatório de auditoria do produto")};
    a.Abrir->OnExecute = [Produto](TAction&) {
        ExigirDireito("PRODUTOS");
        TfrmCadProdutos::Exibir(Produto());
    };
    a.Estatisticas->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    a.Estatisticas->OnExecute = [Produto](TAction&) { TfrmDlgEstatisticaProduto::Exibir(Produto()); };
    a.Auditoria->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    a.Auditoria->OnExecute = [Produto](TAction&) {
        ExigirDireito("RAUDITORIA");
        TqrAuditoria::ImprimirDesdeImplantacao(Produto(), uCompras::CodigoEmpresa());
    };
    for (TAction* x : {a.Abrir, a.Estatisticas, a.Auditoria})
        x->OnUpdate = [Produto](TAction& A) { A.SetEnabled(!Produto().isEmpty()); };
    return a;
}

void CarregarColunas(TDBGrid& Grade, const char* Arquivo) {
    const QString arquivo = ArquivoLayoutColunas(QString::fromLatin1(Arquivo));
    if (!QFile::exists(arquivo)) return;
    const bool legivel = TMemIniFile(arquivo).ReadInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), 0) > 0;
    if (!legivel || !Guard([&] { Grade.LoadColumnsFromFile(arquivo); })) QFile::remove(arquivo);
}

int DiaDe(const QVariant& Data) { return Data.isNull() ? 0 : int(DateOf(VarToDateTime(Data)).Value()); }

}  // namespace uTelasSugestaoCompra
