#include "fmLanNotasServicosPrestados.h"

#include "dmNotasServicos.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCoreExcecoes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

TfrmLanNotasServicosPrestados::TfrmLanNotasServicosPrestados(QWidget* Owner) : TfrmCustomLanNotasServicos(Owner) {
    setObjectName(QStringLiteral("frmLanNotasServicosPrestados"));
    SetCaption(QString::fromUtf8("Lançamento de NF de Serviços Prestados"));
    SetChavePrograma(QStringLiteral("LAN_NFS_PREST"));
}

void TfrmLanNotasServicosPrestados::FormCreate() {
    FNotasPrestados = new TNotasServicosPrestados(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetNotasServicos(FNotasPrestados);
    TfrmCustomLanNotasServicos::FormCreate();
}

TfrmLanNotasServicosPrestados* TfrmLanNotasServicosPrestados::Exibir(const QString& Documento, int Participante) {
    ExigirDireito(QStringLiteral("LAN_NFS_PREST"), &TPermissoes::PodeConsultar);
    auto* tela = TForm::Create<TfrmLanNotasServicosPrestados>();
    MostrarNota(tela, Documento, Participante);
    return tela;
}

void TfrmLanNotasServicosPrestados::PesquisarParticipante() {
    if (!Inserindo()) ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    TDataSet& d = Notas().GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanNotasServicosPrestados::AtualizarParticipante() { CarregarParticipante(Participante()); }

QString TfrmLanNotasServicosPrestados::SqlParticipante() const {
    return QStringLiteral("select anome nome, afone, acgc, acgf, acpf, atipo, aendereco, acidade, abairro, auf, acep, "
                          "nnumero, cod_municipio from cliente where acodcliente = :codigo and "
                          "acodempresa = :acodempresa");
}
