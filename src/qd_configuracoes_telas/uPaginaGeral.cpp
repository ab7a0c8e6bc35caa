#include "uPaginaGeral.h"

#include "fmDlgConfiguracoes.h"
#include "uCamposPaginas.h"
#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztCheckBox.h>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

TPesquisarInventarioFunc PesquisarInventario;

using namespace ControlesConfiguracoes;

TPaginaGeral::TPaginaGeral(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsGeral"), QStringLiteral("Configurações Gerais do Sistema"),
                           true) {
    CriarBackup();
    CriarOutras();
    CriarCalculoPrecos();
    CriarAvisos();
}

void TPaginaGeral::CriarBackup() {
    QWidget* pai = Conteudo();
    QGridLayout* grade = NovoGrupo(QStringLiteral("Backup"), QStringLiteral("grpBackup"));
    chkFazerBackup =
        NovaCaixa(pai, QStringLiteral("chkFazerBackup"), QStringLiteral("Realizar backup ao sair do sistema?"));
    edtPastaBackup = new TztEdit(pai, QStringLiteral("edtPastaBackup"));
    // The folder changes only through the button, so it is always one the user picked.
    edtPastaBackup->setEnabled(false);
    btnLocalizarPastaBackup = new TButton(pai, QStringLiteral("btnLocalizarPastaBackup"));
    btnLocalizarPastaBackup->SetCaption(QStringLiteral("..."));
    btnLocalizarPastaBackup->setFixedWidth(30);
    grade->addWidget(chkFazerBackup, 0, 0, 1, 2);
    grade->addWidget(NovoRotulo(pai, QStringLiteral("lblPastaBackup"),
                                QStringLiteral("Pasta onde será realizado o backup:"), edtPastaBackup),
                     1, 0, 1, 2);
    grade->addWidget(edtPastaBackup, 2, 0);
    grade->addWidget(btnLocalizarPastaBackup, 2, 1);
    Ligar(btnLocalizarPastaBackup, &TButton::clicked, this, &TPaginaGeral::btnLocalizarPastaBackupClick);
}

void TPaginaGeral::CriarOutras() {
    QWidget* pai = Conteudo();
    QGridLayout* grade = NovoGrupo(QStringLiteral("Outras configurações"), QStringLiteral("grpOutras"));
    const struct {
        TztCheckBox** Caixa;
        const char* Nome;
        QString Texto;
        bool Aviso;  // followed by the note that user rights no longer apply
    } caixas[] = {
        {&chkImprimirEmailNosRelatorios, "chkImprimirEmailNosRelatorios",
         QStringLiteral("Imprimir e-mail da empresa nos relatórios"), false},
        {&chkImprimirRazaoSocialNosRelatorios, "chkImprimirRazaoSocialNosRelatorios",
         QStringLiteral("Imprimir razão social da empresa ao invés do nome fantasia nos relatórios"), false},
        {&chkImprimirCnpjNosRelatorios, "chkImprimirCnpjNosRelatorios",
         QStringLiteral("Imprimir CNPJ da empresa nos relatórios"), false},
        {&chkImprimePrecoEtiqueta, "chkImprimePrecoEtiqueta",
         QStringLiteral("Imprimir Preço dos Produtos nas Etiquetas"), false},
        {&chkAuditarAlteracoesPreco, "chkAuditarAlteracoesPreco",
         QStringLiteral("Auditar Alterações de Preço do Produto"), false},
        {&chkExibirPrecosAeB, "chkExibirPrecosAeB", QStringLiteral("Exibir preços A e B nas pesquisas"), true},
        {&chkExibirPrecosAtacado, "chkExibirPrecosAtacado", QStringLiteral("Exibir preços de atacado nas pesquisas"),
         true},
        {&chkUsarFPCliente, "chkUsarFPCliente", QStringLiteral("Usar formas de pagamento personalizadas por cliente"),
         false},
        {&chkTEFHabilitado, "chkTEFHabilitado", QStringLiteral("TEF Habilitado"), false},
    };
    int linha = 0;
    for (const auto& c : caixas) {
        *c.Caixa = NovaCaixa(pai, QString::fromLatin1(c.Nome), c.Texto);
        grade->addWidget(*c.Caixa, linha++, 0);
        if (!c.Aviso) continue;
        // The check box paints one line only; the note wraps below it instead
        // of widening the page past the dialog.
        auto* nota = NovoRotulo(pai, QStringLiteral("lblObs") + QString::fromLatin1(c.Nome).mid(3),
                                QStringLiteral("(Obs.: Se essa opção estiver marcada, a configuração de permissão "
                                               "do usuário será desconsiderada)"),
                                *c.Caixa);
        nota->setWordWrap(true);
        nota->setIndent(22);
        grade->addWidget(nota, linha++, 0);
    }
    chkTEFHabilitado->setToolTip(QStringLiteral("Habilita transações eletrônicas de fundos"));
}

void TPaginaGeral::CriarCalculoPrecos() {
    QWidget* pai = Conteudo();
    QGridLayout* grade = NovoGrupo(QStringLiteral("Cálculo de Preços"), QStringLiteral("grpCalculoPrecos"));
    const struct {
        TNumEdit** Edit;
        const char* Nome;
        const char* Rotulo;
        QString Texto;
        bool Imposto;
    } campos[] = {
        {&edtPIS, "edtPIS", "lblPIS", QStringLiteral("PIS:"), true},
        {&edtCOFINS, "edtCOFINS", "lblCOFINS", QStringLiteral("COFINS"), true},
        {&edtIRPJ, "edtIRPJ", "lblIRPJ", QStringLiteral("IRPJ:"), true},
        {&edtContribuicaoSocial, "edtContribuicaoSocial", "lblContribuicaoSocial", QStringLiteral("Contrib. Social"),
         true},
        {&edtDespesas, "edtDespesas", "lblDespesas", QStringLiteral("Despesas Fixas:"), false},
        {&edtPerdas, "edtPerdas", "lblPerdas", QStringLiteral("Perdas/Outros/Simples:"), false},
        {&edtDesconto, "edtDesconto", "lblDesconto", QStringLiteral("Desconto:"), false},
    };
    int i = 0;
    for (const auto& c : campos) {
        QLabel* simbolo = nullptr;
        TNumEdit* edit = NovoEditPercentual(pai, QString::fromLatin1(c.Nome), &simbolo);
        QLabel* rotulo = NovoRotulo(pai, QString::fromLatin1(c.Rotulo), c.Texto, edit);
        // Taxes on the left, costs on the right.
        const int linha = c.Imposto ? i : i - 4;
        const int coluna = c.Imposto ? 0 : 4;
        grade->addWidget(rotulo, linha, coluna);
        grade->addWidget(edit, linha, coluna + 1);
        grade->addWidget(simbolo, linha, coluna + 2);
        if (c.Imposto) FImpostos << rotulo << edit << simbolo;
        *c.Edit = edit;
        ++i;
    }
    grade->setColumnMinimumWidth(3, 24);
    grade->setColumnStretch(7, 1);

    edtCodInventBasePrecoCusto = new TztEdit(pai, QStringLiteral("edtCodInventBasePrecoCusto"));
    edtCodInventBasePrecoCusto->SetEditStyle(esInteger);
    edtCodInventBasePrecoCusto->SetDecimalPlaces(6);
    edtCodInventBasePrecoCusto->SetMaxLength(9);  // an inventory id fits an integer
    edtCodInventBasePrecoCusto->SetAlignment(taRightJustify);
    edtCodInventBasePrecoCusto->setFixedWidth(70);
    edtCodInventBasePrecoCusto->SetAsInteger(0);
    edtDescInventBasePrecoCusto = new TztEdit(pai, QStringLiteral("edtDescInventBasePrecoCusto"));
    edtDescInventBasePrecoCusto->SetReadOnly(true);
    edtDescInventBasePrecoCusto->SetColor(QColor(0xF0, 0xF0, 0xF0));
    edtDescInventBasePrecoCusto->setFocusPolicy(Qt::NoFocus);
    spdFindInventBasePrecoCusto = new TSpeedButton(pai, QStringLiteral("spdFindInventBasePrecoCusto"));
    spdFindInventBasePrecoCusto->setToolTip(QStringLiteral("Pesquisar inventário (F3)"));
    auto* linhaInventario = new QHBoxLayout;
    linhaInventario->addWidget(edtCodInventBasePrecoCusto);
    linhaInventario->addWidget(spdFindInventBasePrecoCusto);
    linhaInventario->addWidget(edtDescInventBasePrecoCusto, 1);
    grade->addWidget(
        NovoRotulo(pai, QStringLiteral("lblInventBasePrecoCusto"),
                   QStringLiteral("Inventário base para re-ajuste de preço de custo"), edtCodInventBasePrecoCusto),
        4, 0, 1, 8);
    grade->addLayout(linhaInventario, 5, 0, 1, 8);
    Ligar(edtCodInventBasePrecoCusto, &TztCustomEdit::Exit, this, &TPaginaGeral::edtCodInventBasePrecoCustoExit);
    Ligar(spdFindInventBasePrecoCusto, &TSpeedButton::clicked, this, &TPaginaGeral::spdFindInventBasePrecoCustoClick);
}

void TPaginaGeral::CriarAvisos() {
    QWidget* pai = Conteudo();
    lblAvisos = NovoRotulo(pai, QStringLiteral("lblAvisos"), QStringLiteral("Avisos"));
    QFont negrito = lblAvisos->font();
    negrito.setBold(true);
    lblAvisos->setFont(negrito);
    bvlAvisos = new QFrame(pai);
    bvlAvisos->setObjectName(QStringLiteral("bvlAvisos"));
    bvlAvisos->setFrameShape(QFrame::HLine);
    bvlAvisos->setFrameShadow(QFrame::Sunken);
    edtDiasToleranciaProdPrecoDesat = new TztEdit(pai, QStringLiteral("edtDiasToleranciaProdPrecoDesat"));
    edtDiasToleranciaProdPrecoDesat->SetEditStyle(esInteger);
    edtDiasToleranciaProdPrecoDesat->SetAlignment(taRightJustify);
    edtDiasToleranciaProdPrecoDesat->setFixedWidth(50);
    edtDiasToleranciaProdPrecoDesat->SetAsInteger(0);
    lblAvisarProdutos = NovoRotulo(pai, QStringLiteral("lblAvisarProdutos"),
                                   QStringLiteral("Avisar produtos com preço desatualizados a mais de"),
                                   edtDiasToleranciaProdPrecoDesat);
    lblDias = NovoRotulo(pai, QStringLiteral("lblDias"), QStringLiteral("dias."));
    // Below the groups, before the closing stretch of the page.
    auto* vertical = qobject_cast<QBoxLayout*>(pai->layout());
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(lblAvisos);
    titulo->addWidget(bvlAvisos, 1);
    vertical->insertLayout(vertical->count() - 1, titulo);
    auto* frase = new QHBoxLayout;
    frase->addWidget(lblAvisarProdutos);
    frase->addWidget(edtDiasToleranciaProdPrecoDesat);
    frase->addWidget(lblDias);
    frase->addStretch(1);
    vertical->insertLayout(vertical->count() - 1, frase);
}

void TPaginaGeral::Criar() {
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindInventBasePrecoCusto->SetGlyph(lupa);
    if (lupa.isNull()) spdFindInventBasePrecoCusto->SetCaption(QStringLiteral("..."));
    // Simples Nacional companies pay these through the single rate, so they
    // take no part in price formation.
    const bool simples = EmpresaAtual && EmpresaAtual->GetCRT() == u"1";
    for (QWidget* w : FImpostos) w->setEnabled(!simples);
    const bool avisos = Config->GetCodCliente() == 4 || Dialogo().VersaoMaior() > 7;
    for (QWidget* w :
         {static_cast<QWidget*>(lblAvisos), static_cast<QWidget*>(bvlAvisos), static_cast<QWidget*>(lblAvisarProdutos),
          static_cast<QWidget*>(edtDiasToleranciaProdPrecoDesat), static_cast<QWidget*>(lblDias)})
        w->setVisible(avisos);
}

void TPaginaGeral::Carregar() {
    const TLocalConfig& local = GetLocalConfig();
    chkFazerBackup->SetChecked(local.GetFazerBackupAoSair());
    edtPastaBackup->SetText(local.GetPastaBackup());
    chkImprimirEmailNosRelatorios->SetChecked(Config->GetImprimirEmailNosRelatorios());
    chkImprimirRazaoSocialNosRelatorios->SetChecked(Config->GetImprimirRazSclNosRelatorios());
    chkImprimirCnpjNosRelatorios->SetChecked(Config->GetImprimirCNPJNosRelatorios());
    chkImprimePrecoEtiqueta->SetChecked(local.GetImprimePrecoEtiqueta());
    chkAuditarAlteracoesPreco->SetChecked(Config->GetAuditarAltPrecosProduto());
    chkExibirPrecosAeB->SetChecked(Config->GetExibirPrecosAB());
    chkExibirPrecosAtacado->SetChecked(Config->GetExibirPrecosAtacado());
    chkUsarFPCliente->SetChecked(Config->GetUsarFPCliente());
    chkTEFHabilitado->SetChecked(Config->GetTEFHabilitado());
    edtPIS->SetAsFloat(Config->GetPIS());
    edtCOFINS->SetAsFloat(Config->GetCOFINS());
    edtIRPJ->SetAsFloat(Config->GetIRPJ());
    edtContribuicaoSocial->SetAsFloat(Config->GetContrSocial());
    edtDespesas->SetAsFloat(Config->GetCustoFixo());
    edtPerdas->SetAsFloat(Config->GetPerdas());
    edtDesconto->SetAsFloat(Config->GetDesconto());
    const int inventario = Config->GetInventBaseCalcPreco();
    edtCodInventBasePrecoCusto->SetAsInteger(inventario > 0 ? inventario : 0);
    edtDiasToleranciaProdPrecoDesat->SetAsInteger(Config->GetDiasToleranPrecoProdDesat());
}

void TPaginaGeral::Validar() {
    if (chkFazerBackup->Checked() && edtPastaBackup->Text().trimmed().isEmpty())
        Erro(edtPastaBackup,
             QStringLiteral("A opção \"Realizar backup ao sair do sistema\" requer um diretório válido. "
                            "Verifique e tente novamente."));
}

void TPaginaGeral::GravarEmpresa() {
    Alterar(&TConfig::GetImprimirEmailNosRelatorios, &TConfig::SetImprimirEmailNosRelatorios,
            chkImprimirEmailNosRelatorios->Checked());
    Alterar(&TConfig::GetImprimirRazSclNosRelatorios, &TConfig::SetImprimirRazSclNosRelatorios,
            chkImprimirRazaoSocialNosRelatorios->Checked());
    Alterar(&TConfig::GetImprimirCNPJNosRelatorios, &TConfig::SetImprimirCNPJNosRelatorios,
            chkImprimirCnpjNosRelatorios->Checked());
    Alterar(&TConfig::GetAuditarAltPrecosProduto, &TConfig::SetAuditarAltPrecosProduto,
            chkAuditarAlteracoesPreco->Checked());
    Alterar(&TConfig::GetExibirPrecosAB, &TConfig::SetExibirPrecosAB, chkExibirPrecosAeB->Checked());
    Alterar(&TConfig::GetExibirPrecosAtacado, &TConfig::SetExibirPrecosAtacado, chkExibirPrecosAtacado->Checked());
    Alterar(&TConfig::GetUsarFPCliente, &TConfig::SetUsarFPCliente, chkUsarFPCliente->Checked());
    Alterar(&TConfig::GetTEFHabilitado, &TConfig::SetTEFHabilitado, chkTEFHabilitado->Checked());
    Alterar(&TConfig::GetPIS, &TConfig::SetPIS, edtPIS->AsFloat());
    Alterar(&TConfig::GetCOFINS, &TConfig::SetCOFINS, edtCOFINS->AsFloat());
    Alterar(&TConfig::GetIRPJ, &TConfig::SetIRPJ, edtIRPJ->AsFloat());
    Alterar(&TConfig::GetContrSocial, &TConfig::SetContrSocial, edtContribuicaoSocial->AsFloat());
    Alterar(&TConfig::GetCustoFixo, &TConfig::SetCustoFixo, edtDespesas->AsFloat());
    Alterar(&TConfig::GetPerdas, &TConfig::SetPerdas, edtPerdas->AsFloat());
    Alterar(&TConfig::GetDesconto, &TConfig::SetDesconto, edtDesconto->AsFloat());
    // An empty or zero code keeps the stored base inventory.
    if (const qint64 inventario = edtCodInventBasePrecoCusto->AsInteger(); inventario > 0)
        Alterar(&TConfig::GetInventBaseCalcPreco, &TConfig::SetInventBaseCalcPreco, int(inventario));
    Alterar(&TConfig::GetDiasToleranPrecoProdDesat, &TConfig::SetDiasToleranPrecoProdDesat,
            int(edtDiasToleranciaProdPrecoDesat->AsInteger()));
}

void TPaginaGeral::GravarEstacao(TLocalConfig& Local) {
    Local.SetImprimePrecoEtiqueta(chkImprimePrecoEtiqueta->Checked());
    Local.SetFazerBackupAoSair(chkFazerBackup->Checked());
    Local.SetPastaBackup(edtPastaBackup->Text());
}

bool TPaginaGeral::Pesquisar(QWidget* Controle) {
    if (Controle != edtCodInventBasePrecoCusto) return false;
    spdFindInventBasePrecoCustoClick();
    return true;
}

void TPaginaGeral::btnLocalizarPastaBackupClick() {
    uCamposPaginas::EscolherPasta(*edtPastaBackup, GetLocalConfig().GetPastaBackup());
}

void TPaginaGeral::edtCodInventBasePrecoCustoExit() {
    const qint64 codigo = edtCodInventBasePrecoCusto->AsInteger();
    if (codigo == 0) return;
    TConsulta consulta;
    consulta.GetSQL().SetText(QStringLiteral("select descricao from inventarios where id = :id"));
    consulta.ParamByName(QStringLiteral("id")).SetAsInteger(int(codigo));
    consulta.Open();
    if (consulta.IsEmpty()) {
        edtCodInventBasePrecoCusto->clear();
        edtDescInventBasePrecoCusto->clear();
        throw uAppCore::ERecNotFoundError(QStringLiteral("Inventário não localizado"));
    }
    edtDescInventBasePrecoCusto->SetText(consulta.GetFieldValue(QStringLiteral("descricao")).toString());
}

void TPaginaGeral::spdFindInventBasePrecoCustoClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("MANINVENTARIOS")))
        throw Exception(QStringLiteral("Acesso negado"));
    int codigo = 0;
    QString descricao;
    if (!PesquisarInventario || !PesquisarInventario(codigo, descricao)) return;
    edtCodInventBasePrecoCusto->SetAsInteger(codigo);
    edtDescInventBasePrecoCusto->SetText(descricao);
}
