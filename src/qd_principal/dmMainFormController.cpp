#include "dmMainFormController.h"

#include <Guard.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>

#include <QKeySequence>
#include <QSet>

#include <array>

TMainFormController* MainFormController = nullptr;

namespace dmMainFormController_impl {

// The listings whose handler tests the print right of its registry key again
// before printing; the key is the row's own.
constexpr std::array ListagensProtegidas = {
    "actRelListagemBancos",
    "actRelListagemCategorias",
    "actRelListagemCFOPs",
    "actRelListagemClassesProdutos",
    "actRelListagemEstacoes",
    "actRelListagemNCM",
    "actRelListagemSubclassesProdutos",
    "actRelListagemUFs",
    "actRelListagemUsuarios",
};

// Entries marked as new on this station until opened once. Lida: the gating
// sets Checked from the setting; Gravada: the handler writes it once opened.
// Without a setting the handler only clears the design-time mark.
struct TNovidade {
    const char* Acao;
    const char* Chave;
    bool Lida;
    bool Gravada;
};
constexpr std::array Novidades = {
    TNovidade{"actAbrirCadCartoesBandeiras", "novidades.CARTOES_BAND", true, true},
    TNovidade{"actAbrirCadCartoesAntecipacao", "novidades.CARTOES_ANTECIP", true, true},
    TNovidade{"actAbrirConAvanRecbtosEletr", "novidades.CON_RECBT_ELETR", true, true},
    TNovidade{"actAbrirConAvanFichaKardex", "novidades.CON_FICHA_KARDX", true, true},
    TNovidade{"actAbrirConAvanNotasItems", "novidades.CON_NOTAS_ITEMS", true, true},
    TNovidade{"actAbrirConAvanProdutosSemSaida", "novidades.CON_PROD_S_SAID", true, true},
    TNovidade{"actAbrirConAvanVendasPorHora", "novidades.CON_VDAS_P_HORA", true, true},
    TNovidade{"actAbrirConAvanVendas", "novidades.CON_AVAN_VENDAS", true, false},
    TNovidade{"actAbrirConAvanPedidosCompra", "novidades.CON_PEDIDOS_CPR", false, true},
    TNovidade{"actAbrirConAvanPedidosVenda", "novidades.CON_PEDIDOS_VDA", false, true},
    TNovidade{"actAbrirConAvanServico", "novidades.CON_SERVICOS", false, true},
    TNovidade{"actAbrirConAvanDocEntradaPorProdutos", "", false, false},
    TNovidade{"actAbrirConAvanDocSaidaPorProdutos", "", false, false},
};

// States of the old module's design that differ from enabled, visible, unchecked.
constexpr std::array OcultasNoProjeto = {
    "actLancamentosContabeis",      "actAbrirRelRazao",
    "actAbrirRelBalancete",         "actAbrirRelConciliacaoBancaria",
    "actAbrirRelPlanoContas",       "actAbrirRelIndicadoresFinanceiros",
    "actConMovimentacoesContabeis", "actAbrirConfigOperacoesContabeis",
};
constexpr std::array MarcadasNoProjeto = {
    "actAbrirConAvanDocEntradaPorProdutos",
    "actAbrirConAvanDocSaidaPorProdutos",
    "actAbrirConAvanNotasItems",
};

constexpr const char* PropriedadeMarca = "qd_marca";

const TNovidade* Novidade(const QString& Acao) {
    for (const TNovidade& n : Novidades)
        if (Acao == QLatin1String(n.Acao)) return &n;
    return nullptr;
}

// A report dialog serves several reports and a special handler chooses
// what it opens: those open only through the action's own opener.
bool AbreSoATela(const TDefAcao& Def) {
    switch (Def.Abertura) {
        case TAbertura::MDI:
        case TAbertura::Modal:
        case TAbertura::Relatorio:
        case TAbertura::JanelaUnica:
        case TAbertura::Janela:
            return *Def.Tela != '\0';
        default:
            return false;
    }
}

bool Protegida(const QString& Acao) {
    for (const char* n : ListagensProtegidas)
        if (Acao == QLatin1String(n)) return true;
    return false;
}

bool EstaHabilitada(const TDefAcao& Def, const TContextoAcesso& Ctx) {
    const QString Chave = QString::fromUtf8(Def.Chave);
    const auto Acessa = [&] { return Ctx.Permissoes && Ctx.Permissoes->PodeAcessar(Chave); };
    switch (Def.Habilitacao) {
        case THabilitacao::Livre:
            return true;
        case THabilitacao::Bloqueada:
            return false;
        case THabilitacao::Acesso:
            return Acessa();
        case THabilitacao::Impressao:
            return Ctx.Permissoes && Ctx.Permissoes->PodeImprimir(Chave);
        case THabilitacao::Consulta:
            return Ctx.Permissoes && Ctx.Permissoes->PodeConsultar(Chave);
        case THabilitacao::AcessoEIndustria:
            return Ctx.EquiparadaIndustria && Acessa();
        case THabilitacao::AcessoSemServidorFotos:
            return Acessa() && !Ctx.UsaServidorFotosCompart;
    }
    return false;
}

bool EstaVisivel(const TDefAcao& Def, const TContextoAcesso& Ctx) {
    const QString Condicao = QString::fromUtf8(Def.Condicao);
    switch (Def.Exibicao) {
        case TExibicao::Visivel:
            return true;
        case TExibicao::Oculta:
            return false;
        case TExibicao::Clientes:
            return Condicao.split(QLatin1Char(',')).contains(QString::number(Ctx.CodCliente));
        case TExibicao::ClienteNao4:
            return Ctx.CodCliente != 4;
        case TExibicao::Usuario0:
            return Ctx.CodUsuario == 0;
        case TExibicao::Configuracao:
            if (Condicao == QLatin1String("permite_emissao_romaneio")) return Ctx.PermiteEmissaoRomaneio;
            if (Condicao == QLatin1String("perm_manut_estoq")) return Ctx.PermManutEstoq;
            return false;
        case TExibicao::Desenvolvimento:
            return Ctx.Ambiente == QLatin1String("development");
    }
    return false;
}

}  // namespace dmMainFormController_impl

using namespace dmMainFormController_impl;

TMainFormController::TMainFormController(QObject* Owner) : QObject(Owner), ActionList1(this) {
    for (auto Tabela : {AcoesCadastros(), AcoesLancamentos(), AcoesConsultas(), AcoesRelatorios()}) {
        for (const TDefAcao& Def : Tabela) {
            const QString Nome = QString::fromUtf8(Def.Nome);
            auto* a = new TAction(&ActionList1, Nome);
            a->SetCaption(QString::fromUtf8(Def.Caption));
            a->SetHint(QString::fromUtf8(Def.Hint));
            a->SetCategory(QString::fromUtf8(Def.Categoria));
            a->SetImageIndex(Def.Imagem);
            if (*Def.Atalho) a->SetShortCut(QKeySequence(QString::fromUtf8(Def.Atalho)));
            if (Novidade(Nome)) {
                // A checkable action toggles itself when triggered; the mark
                // changes only when the hub sets it.
                a->setCheckable(true);
                Ligar(a, &QAction::toggled, this, [a] { a->SetChecked(a->property(PropriedadeMarca).toBool()); });
            }
            if (Def.Abertura != TAbertura::SemManipulador)
                a->OnExecute = [this, &Def](TAction& Sender) { Executar(Def, Sender); };
            FAcoes.insert(Nome, a);
            FDefinicoes.insert(Nome, &Def);
        }
    }
    for (const char* n : OcultasNoProjeto) FAcoes.value(QString::fromUtf8(n))->SetVisible(false);
    for (const char* n : MarcadasNoProjeto) Marcar(*FAcoes.value(QString::fromUtf8(n)), true);
    // Nothing can be run before the first logon.
    for (TAction* a : ActionList1.Actions()) a->SetEnabled(false);
    RegistrarOperacoes();
    RegistrarTransferencia();
    RegistrarAvisos();
    RegistrarRelatorios();
}

TMainFormController::~TMainFormController() {
    if (MainFormController == this) MainFormController = nullptr;
}

TAction* TMainFormController::Acao(const QString& Nome) const { return FAcoes.value(Nome); }

const TDefAcao* TMainFormController::Definicao(const QString& Nome) const { return FDefinicoes.value(Nome); }

void TMainFormController::RegistrarAbertura(const QString& ClasseOuAcao, TAbrir Abrir) {
    FAberturasDeRelatorio.remove(ClasseOuAcao);
    FAberturas.insert(ClasseOuAcao, std::move(Abrir));
}

TMainFormController::TAbrir TMainFormController::Abridor(const TDefAcao& Def) const {
    // An empty handler and a missing one do nothing whatever is registered.
    if (Def.Abertura == TAbertura::Vazio || Def.Abertura == TAbertura::SemManipulador) return {};
    TAbrir Abrir = FAberturas.value(QString::fromUtf8(Def.Nome));
    if (!Abrir && AbreSoATela(Def)) Abrir = FAberturas.value(QString::fromUtf8(Def.Tela));
    return Abrir;
}

bool TMainFormController::TemAbridor(const QString& Acao) const {
    // A report action has the hub's own opener from the start; it can do
    // something only once the reports (and dialog) it runs are registered.
    if (FAberturasDeRelatorio.contains(Acao)) return RelatorioPronto(Acao);
    const TDefAcao* Def = FDefinicoes.value(Acao);
    return Def && Abridor(*Def);
}

QStringList TMainFormController::AcoesSemAbridor() const {
    QStringList r;
    for (const TAction* a : ActionList1.Actions())
        if (!TemAbridor(a->objectName())) r << a->objectName();
    return r;
}

bool TMainFormController::LerMarca(const QString& Chave) const {
    return LerNovidade ? LerNovidade(Chave) : GetLocalConfig().LerBool(Chave, false);
}

void TMainFormController::AplicarPermissoes(TUsuarios& Usuario) {
    TContextoAcesso Ctx;
    Ctx.Permissoes = &Usuario.Permissoes();
    const QVariant Codigo = Usuario.GetCodigo();
    Ctx.CodUsuario = Codigo.isNull() ? -1 : Codigo.toInt();
    if (Config) {
        Ctx.CodCliente = Config->GetCodCliente();
        Ctx.UsaServidorFotosCompart = Config->GetUsaServidorFotosCompart();
        Ctx.PermiteEmissaoRomaneio = Config->GetPermiteEmissaoRomaneio();
        Ctx.PermManutEstoq = Config->GetPermManutEstoq();
    }
    Ctx.EquiparadaIndustria = EmpresaAtual && EmpresaAtual->GetEquiparadaIndustria();
    Ctx.Ambiente = qEnvironmentVariable("QUINDORA_ENV");
    AplicarPermissoes(Ctx);
}

void TMainFormController::AplicarPermissoes(const TContextoAcesso& Contexto) {
    FPermissoes = Contexto.Permissoes;
    FCodCliente = Contexto.CodCliente;
    for (TAction* a : ActionList1.Actions()) {
        const TDefAcao* Def = FDefinicoes.value(a->objectName());
        // An entry that would do nothing says so instead of staying silent.
        const bool pronta = TemAbridor(a->objectName());
        a->SetHint(QString::fromUtf8(pronta ? Def->Hint : HintSemAbridor));
        // A never-enabled action is left alone: disabled since creation.
        if (Def->Habilitacao != THabilitacao::Bloqueada) a->SetEnabled(pronta && EstaHabilitada(*Def, Contexto));
        a->SetVisible(EstaVisivel(*Def, Contexto));
        if (const TNovidade* n = Novidade(a->objectName()); n && n->Lida)
            Marcar(*a, !LerMarca(QString::fromUtf8(n->Chave)));
    }
}

void TMainFormController::Executar(const TDefAcao& Def, TAction& Acao) {
    const QString Nome = Acao.objectName();
    const TNovidade* n = Novidade(Nome);
    const TAbrir Abrir = Abridor(Def);
    // The screen is not part of this build yet: the gating keeps it disabled.
    if (!Abrir) return;
    if (Protegida(Nome) && !(FPermissoes && FPermissoes->PodeImprimir(QString::fromUtf8(Def.Chave))))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    Abrir(Acao);
    if (!n) return;
    if (n->Gravada) {
        if (GravarNovidade)
            GravarNovidade(QString::fromUtf8(n->Chave));
        else
            GetLocalConfig().GravarBool(QString::fromUtf8(n->Chave), true);
    }
    Marcar(Acao, false);
}

void TMainFormController::Marcar(TAction& Acao, bool Marca) {
    Acao.setProperty(PropriedadeMarca, Marca);
    Acao.SetChecked(Marca);
}
