// Unit fmDlgPesquisaFixos: the search over the fixed monthly entries of one
// kind, by code, description or participant; the edits under the grid show
// the current row. Each kind names its query.
#pragma once

#include <fmDlgPesquisa.h>

class TDBEdit;

class TfrmDlgPesquisaFixos : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoPorCodigo = 0, CampoPorDescricao = 1, CampoPorParticipante = 2 };

    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtDia{};
    TDBEdit* edtDocumento{};
    TDBEdit* edtValor{};
    TDBEdit* edtParticipante{};

protected:
    // The kind's query: columns, FROM, the column or expression each search
    // field compares and orders by, and whether the participant's name is
    // compared in upper case.
    struct TConsulta {
        QString Campos, Tabelas;
        QString Codigo, Descricao, Participante;
        QString OrdemCodigo, OrdemDescricao, OrdemParticipante;
        bool ParticipanteMaiusculo;
        const char* ColunaParticipante;  // the name's column in the rows
        const char* TituloParticipante;
    };
    TfrmDlgPesquisaFixos(QWidget* Owner, TConsulta Consulta);

    void FormCreate() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
    TConsulta FConsulta;
};
